/*
 * Checks how music time becomes timeline slots of 10 ms and what is raised in them, then how the
 * touch sampler assigns fingers to lanes. The first tests drive a FixUpdateTimer by hand, moving
 * the music's start and rolling the timers, while the later ones start whole battles and advance
 * them by time or script. Events arrive through GTrigger handlers, which the tests use to record
 * the slots that fired.
 */
#include "battle/judge/GameTouchPlay.h"
#include "battle/skills/BattleProperty.h"
#include "charts/GameGlobal.h"
#include "charts/timeline/FixUpdateTimer.h"
#include "charts/timeline/GTrigger.h"
#include "charts/timeline/TouchScript.h"
#include "support/BattleTest.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimelineTest : public BattleTest {
protected:
    /// The lanes on which the sampler sees a held finger.
    static std::vector<Lane> HeldLanes() {
        // Ground is asked first, so the result has that order whichever finger came down first.
        std::vector<Lane> lanes;
        if (GameGlobal::gTouch()->IsPunchTouch(TouchPhase::Stationary))
            lanes.push_back(Ground);
        if (GameGlobal::gTouch()->IsJumpTouch(TouchPhase::Stationary))
            lanes.push_back(Air);
        return lanes;
    }
};

} // namespace

TEST_F(TimelineTest, ATimerFiresEverySlotOnceHoweverFarTheClockHasJumped) {
    StartGame();
    std::vector<int> fired;
    GTrigger::RegEvent(GameGlobal::SCENE_EVENT)->Trigger.Add([&](unsigned, TriggerArgs args) {
        fired.push_back(FixUpdateTimer::SlotOf(std::get<Decimal>(args.front())));
    });
    // The battle clock stands at 0, so moving the start of the music moves music time.
    const auto rollTo = [&](int milliseconds) {
        stage().musicStartTime = -milliseconds;
        FixUpdateTimer::RollTimer();
        // Returns the slots fired by this roll and empties the list for the next one.
        return std::exchange(fired, {});
    };
    const auto timer = Make<FixUpdateTimer>();
    timer->Init(3, FixUpdateTimer::TIMER_TYPE_EVENT_ARRAY);
    for (int slot = 0; slot <= 300; ++slot)
        timer->AddTickEvent(slot * FixUpdateTimer::dInterval, GameGlobal::SCENE_EVENT);

    // Nothing fires until Run is called, even though the clock has moved.
    EXPECT_THAT(rollTo(12), IsEmpty());
    timer->Run();
    EXPECT_THAT(rollTo(12), ElementsAre(0, 1));
    // 25 ms is 2.5 slots and rounds to 2; going back to 20 ms must not fire that slot again.
    EXPECT_THAT(rollTo(25), ElementsAre(2));
    EXPECT_THAT(rollTo(20), IsEmpty());

    const std::vector<int> afterStall = rollTo(2950);
    // 2950 ms is slot 295, so slots 3 to 295 fire in one roll: 293 of them.
    EXPECT_EQ(afterStall.size(), 293u);
    EXPECT_TRUE(std::ranges::is_sorted(afterStall));

    // 3010 ms is slot 301, past the last one: the timer ends, and slots 296 to 300 are not raised.
    EXPECT_THAT(rollTo(3010), IsEmpty());
    EXPECT_TRUE(timer->hasRunOut());
}

TEST_F(TimelineTest, TheClockAndTheFilingRoundToTheNearestSlotWithHalvesToEven) {
    StartGame();
    int lastSlot = -1;
    GTrigger::RegEvent(GameGlobal::SCENE_EVENT)->Trigger.Add([&](unsigned, TriggerArgs args) {
        lastSlot = FixUpdateTimer::SlotOf(std::get<Decimal>(args.front()));
    });
    const auto timer = Make<FixUpdateTimer>();
    timer->Init(20, FixUpdateTimer::TIMER_TYPE_EVENT_ARRAY);
    for (int slot = 0; slot <= 200; ++slot)
        timer->AddTickEvent(slot * FixUpdateTimer::dInterval, GameGlobal::SCENE_EVENT);

    // The handler keeps only the last slot raised, which is the one the clock has reached: 75 ms
    // is 7.5 and goes to 8, 1005 ms is 100.5 and goes to 100.
    const std::pair<int, int> clockCases[] = {{4, 0}, {5, 0}, {6, 1}, {15, 2}, {25, 2}, {75, 8}, {1005, 100}};
    for (const auto& [milliseconds, slot] : clockCases) {
        timer->Run();
        stage().musicStartTime = -milliseconds;
        FixUpdateTimer::RollTimer();
        EXPECT_EQ(lastSlot, slot) << milliseconds << " ms after the music start";
    }
    // Filing has to round as the clock does, or an event at 0.025 s would fire one slot away from
    // 25 ms.
    const std::pair<Decimal, int> filingCases[] = {
        {0.004_dec, 0}, {0.005_dec, 0}, {0.006_dec, 1}, {0.015_dec, 2}, {0.025_dec, 2}};
    for (const auto& [seconds, slot] : filingCases)
        EXPECT_EQ(FixUpdateTimer::SlotOf(seconds), slot) << seconds.ToString();
}

TEST_F(TimelineTest, RaisesASceneEventInItsNearestSlotWithoutTheLeadIn) {
    // Two events at 2.3333 s, and a note that makes a lead-in of half a second.
    StartBattle(Notes(Ground, "01", {1000}) + "#00201:001A00\n#00201:001B00\n");
    At(2300);
    EXPECT_EQ(CountOf("SceneEvent/1A"), 0);
    At(2360);
    // If the lead-in were added, the events would come at 2.8333 s and still be missing here.
    EXPECT_EQ(CountOf("SceneEvent/1A"), 1);
    EXPECT_EQ(CountOf("SceneEvent/1B"), 1);
}

TEST_F(TimelineTest, ChecksEveryNoteOfASharedMissSlot) {
    // This elfin spends a charge on each miss that is checked.
    m_Elfin = 3;
    StartBattle(Notes(Ground, "01", {3002}) + Notes(Air, "01", {3007}));
    At(3200);
    EXPECT_EQ(ResultOf(Ground, 3002), JudgeResult::Great);
    EXPECT_EQ(ResultOf(Air, 3007), JudgeResult::Great);
    // Nobody touches the screen, so both notes are missed and both are turned into Great, which
    // leaves one charge.
    EXPECT_EQ(BattleProperty::instance().missToGreat, 1);
}

TEST_F(TimelineTest, ASongLongerThanTheTimelineEndsWithIt) {
    m_SongSeconds = 245;
    StartBattle(Notes(Ground, "01", {3000, 243'000}) + "#99901:1A\n");
    // The stall moves the clock over most of the song in one step.
    Play("wait 4\nstall 235");
    At(240'900);
    EXPECT_EQ(CountOf("Battle/OnVictory"), 0);
    Play("wait 1");
    EXPECT_FALSE(stage().isInGame);
    // The battle is won although the note at 243 s and the end of the song at 245 s are still to
    // come.
    EXPECT_EQ(CountOf("Battle/OnVictory"), 1);
}

TEST_F(TimelineTest, TheSamplerSplitsTheScreenByTheLayout) {
    // The screen is 1280 by 720, and the middle itself belongs to the left or lower half: 640 is
    // Air and 641 Ground, 360 is Ground and 361 Air.
    const struct {
        bool isLeftRight;
        const char* position;
        Lane expected;
    } cases[] = {
        {true, "640 100", Air},
        {true, "641 500", Ground},
        {false, "100 360", Ground},
        {false, "1000 361", Air},
    };
    StartBattle("");
    for (const auto& [isLeftRight, position, expected] : cases) {
        GameGlobal::gGameTouchPlay()->isLeftRight = isLeftRight;
        Play(fmt::format("touch 0 down {}\nwait 0.1", position));
        EXPECT_THAT(HeldLanes(), ElementsAre(expected)) << position;
        // The finger has to leave before the next case, or its lane would be seen there as well.
        Play("touch 0 up\nwait 0.1");
    }
}

TEST_F(TimelineTest, TheSamplerStopsAtAFingerInThePauseCorner) {
    StartBattle("");
    GameGlobal::gGameTouchPlay()->isLeftRight = true;
    Play("touch 0 down 1100 621\ntouch 1 down 300 300\nwait 0.1");
    EXPECT_THAT(HeldLanes(), ElementsAre(Ground, Air));
    // One pixel takes finger 0 into the corner. Finger 1 has not moved and is still down, yet its
    // lane goes silent too.
    Play("touch 0 move 1101 621\nwait 0.1");
    EXPECT_THAT(HeldLanes(), IsEmpty());
}

} // namespace GameLogic
