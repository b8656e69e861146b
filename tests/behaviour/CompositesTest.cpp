/*
 * Clicks a button whose actions are nested in composites such as Sequence, MeanWhile, Loop and
 * Random, and checks which probes ran, in what order and when. Start replaces the button and taps
 * it, and the event it returns lets a test run the same actions again. Probes leave a record under
 * their name, which TakeNames joins into one string and ExpectRuns compares with expected times.
 */
#include "engine/core/Errors.h"
#include "foundation/Nice.h"
#include "support/BehaviourTest.h"

namespace QuilloTools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CompositesTest : public BehaviourTest {
protected:
    using Timing = std::vector<std::pair<std::string, double>>;

    /// Clicks a new button that has these actions.
    Events::Event& Start(const std::string& actions) {
        if (m_Button)
            m_Button->DestroyNow();
        m_Button = ShowWith(R"({"kind": "Button"}, {"kind": "OnClick", "do": [)" + actions + "]}");
        Tap("Subject");
        return The<Events::Event>("Subject");
    }

    /// Times count from the first run.
    static void ExpectRuns(const Timing& expected) {
        const std::vector<Run> runs = TakeRuns(0);
        ASSERT_EQ(runs.size(), expected.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].name, expected[i].first);
            EXPECT_NEAR(runs[i].time - runs[0].time, expected[i].second, 0.025) << "run " << i;
        }
    }

    Handle<GameObject> m_Button;
};

constexpr auto SPACED =
    R"({"Probe": "X"}, {"Wait": 1}, {"Probe": "Y"}, {"kind": "Wait", "duration": 0.5}, {"Probe": "Z"})";

TEST_F(CompositesTest, ChildrenRunAtTheirTimes) {
    // A Wait puts off what follows it even outside a Sequence, but a lasting probe does so only
    // inside one: Y comes at 0 in the second case and at 2 in the third. MeanWhile lasts as long
    // as its longest child, so in the fifth case Y comes at 1.
    const std::pair<const char*, Timing> cases[] = {
        {SPACED, {{"X", 0}, {"Y", 1}, {"Z", 1.5}}},
        {R"({"Probe": "X", "lasts": 2}, {"Probe": "Y"})", {{"X", 0}, {"Y", 0}}},
        {R"({"Sequence": [{"Probe": "X", "lasts": 2}, {"Probe": "Y"}, {"Probe": "Z"}]})",
         {{"X", 0}, {"Y", 2}, {"Z", 2}}},
        {R"({"Probe": "X"}, {"Sequence": [{"Wait": 2}, {"Wait": 3}, {"Probe": "Z"}]})", {{"X", 0}, {"Z", 5}}},
        {R"({"Sequence": [{"MeanWhile": [{"Probe": "X"}, {"Wait": 1}]}, {"Probe": "Y"}]})", {{"X", 0}, {"Y", 1}}},
        {R"({"If": false, "do": [{"Probe": "X"}]}, {"If": true, "do": [{"Probe": "Y"}]}, {"Loop": []})", {{"Y", 0}}},
    };
    for (const auto& [actions, timing] : cases) {
        SCOPED_TRACE(actions);
        Start(actions);
        RunFor(6);
        ExpectRuns(timing);
    }
}

TEST_F(CompositesTest, AFailureEndsAnImmediateRunButNotAScheduledOne) {
    Start(R"({"Probe": "X"}, {"Probe": "Y", "fails": true}, {"Probe": "Z"})");
    EXPECT_EQ(TakeNames(), "XY");
    EXPECT_THAT(TakeErrors(), ElementsAre("Y failed"));

    // After a Wait the rest is scheduled, and Y's failure no longer keeps Z from running, nor does
    // the null child in front of it.
    Start(R"({"Wait": 0.1}, {"Probe": "Y", "fails": true}, {"Sequence": [null, {"Probe": "Z"}]})");
    RunFor(1);
    EXPECT_EQ(TakeNames(), "YZ");
    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 2u);
}

TEST_F(CompositesTest, ANewRunDropsTheRestOfTheLast) {
    Events::Event& trigger = Start(SPACED);
    RunFor(1.2);
    // At 1.2 s X and Y have run and Z is due at 1.5. The new run drops that Z and starts over, so
    // a single Z follows the second Y.
    trigger.Execute();
    RunFor(3);
    EXPECT_EQ(TakeNames(), "XYXYZ");
}

TEST_F(CompositesTest, ALoopKeepsItsPeriodAndDoesNotHurryAfterAPause) {
    Start(R"({"Loop": [{"Probe": "X"}, {"If": false}, {"Wait": 0.5}]})");
    RunFor(50.2);
    const std::vector<Run> runs = TakeRuns(0);
    ASSERT_EQ(runs.size(), 101u);
    // 101 runs span 100 periods of 0.5 s. A slip of just 1 ms a period would add up to 0.1 s and
    // fail here.
    EXPECT_NEAR(runs.back().time - runs.front().time, 50, 0.015);

    Nice::instance().Pause();
    RunFor(5);
    Nice::instance().Resume();
    RunFor(1.5);
    // The pause covered ten periods, and none of them is made up for: the 1.5 s after it hold
    // three runs at the usual distance.
    ExpectRuns({{"X", 0}, {"X", 0.5}, {"X", 1}});
}

TEST_F(CompositesTest, DestroyingATriggerEndsItsLoopsAndLetsFiniteSchedulesFinish) {
    Start(R"({"Loop": [{"Probe": "L"}, {"Wait": 0.3}]}, {"Sequence": [{"Wait": 1}, {"Probe": "S"}]},
             {"MeanWhile": [{"Wait": 2}, {"Probe": "M"}, {"Loop": [{"Probe": "Late"}]}, {"Wait": 1}]})");
    // The button goes right after the tap, when L has run once. S and M still come at 1 and 2 s,
    // but the inner Loop, due after its trigger has gone, never runs Late.
    m_Button->Destroy();
    RunFor(5);
    EXPECT_EQ(TakeNames(), "LSM");
    EXPECT_TRUE(Nice::instance().events.empty());
}

TEST_F(CompositesTest, RandomRunsOneChildAtATime) {
    Events::Event& trigger = Start(R"({"Random": [{"Probe": "A"}, {"Probe": "B"}]})");
    // Start has already run the actions once, so 39 more make 40. One name for each run proves
    // that Random never runs both children.
    for (int i = 1; i < 40; ++i)
        trigger.Execute();
    const std::string names = TakeNames();
    EXPECT_EQ(names.size(), 40u);
    EXPECT_THAT(names, testing::AllOf(HasSubstr("A"), HasSubstr("B")));
}

TEST_F(CompositesTest, AMistakenActionIsRefusedAtLoading) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Wiat": 1})", "Wiat"},
        {R"({"Button": 1})", "Button"},
        {R"({"Wait": 1, "durtion": 2})", "durtion"},
        {R"({"Wait": 1, "Probe": "X"})", "exactly one"},
    };
    // The cases are an unknown kind, a kind that is no action, a misspelt field and two kinds in
    // one action. Each has to throw while the button is being built, with the culprit named in the
    // message.
    for (const auto& [action, complaint] : cases)
        EXPECT_THAT([&] { Start(action); }, testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
}

} // namespace
} // namespace QuilloTools
