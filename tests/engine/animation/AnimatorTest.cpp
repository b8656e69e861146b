/*
 * Plays small animations on spawned objects and compares positions, colours and states with values
 * worked out by hand. Most Animator tests share one card with a badge and two layers, whose state
 * behaviours write each enter and exit into a diary. The expected numbers rest on frames of 0.01
 * s, the first of which only starts a state at time 0. The last test does the same for ClipPlayer,
 * which plays a single clip.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A type of its own, under which Service can find this list.
struct Diary : std::vector<std::string> {};

class DiaryBehaviour : public StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        Service<Diary>().push_back(fmt::format("enter {} of {} s", state.name, state.length));
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) override {
        // Also notes the animator's current state, which at the time of the exit is already the
        // next one.
        Service<Diary>().push_back(fmt::format("exit {} for {}", state.name, animator.GetCurrentStateInfo().name));
    }
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // Has to come before Spawn, as the content names this kind.
        Register<DiaryBehaviour, StateBehaviour>("DiaryBehaviour");
        m_Card = Spawn(R"({"name": "Card", "position": [0, 7], "components": [{"kind": "Animator", "layers": [
            {"In": {"tracks": {"position.x": [[0, 10], [1, 20]], "Badge:active": [[0, false], [0.5, true]]},
                    "next": "Idle", "behaviours": [{"kind": "DiaryBehaviour"}]},
             "Idle": {"loop": true, "tracks": {"Badge:scale": [[0, 1], [2, 3]]}, "behaviours": [{"kind": "DiaryBehaviour"}]},
             "Out": {"tracks": {"rotation": [[0, 0], [1, 90]]}}},
            {"empty": {}, "Blink": {"tracks": {"Badge:SpriteRenderer.color": "#ff000000"}}}]}],
            "children": [{"name": "Badge", "components": [{"kind": "SpriteRenderer"}]}]})");
        m_Badge = m_Card->Find("Badge");
        m_Animator = m_Card->GetComponent<Animator>();
    }

    Handle<GameObject> m_Card;
    Handle<GameObject> m_Badge;
    Handle<Animator> m_Animator;
};

TEST_F(AnimatorTest, PlaysItsFirstStateThenFollowsTheExitAndPutsTheRestBack) {
    m_Animator->setSpeed(2);
    // The first frame starts In; the other ten advance it by 10 * 0.01 * 2 = 0.2 s, so x is 10 +
    // 0.2 * 10 = 12. The badge stays hidden until 0.5 s.
    RunFrames(11);
    EXPECT_NEAR(m_Card->transform().localPosition().x, 12, 1e-3);
    EXPECT_FALSE(m_Badge->activeSelf());

    // Adds 1.65 * 2 = 3.3 s, 3.5 s in all. In takes the first second, which leaves 2.5 s of Idle:
    // 2.5 / 2 = 1.25 rounds. At 0.5 s into its second round the scale is 1 + 2 * 0.5 / 2 = 1.5.
    RunFor(1.65);
    EXPECT_THAT(Service<Diary>(), ElementsAre("enter In of 1 s", "exit In for Idle", "enter Idle of 2 s"));
    EXPECT_NEAR(m_Animator->GetCurrentStateInfo().normalizedTime, 1.25, 1e-3);
    EXPECT_NEAR(m_Badge->transform().localScale().y, 1.5, 1e-3);
    // Idle has no track for the position or the badge's active flag, so both return to their
    // values from before In.
    EXPECT_EQ(m_Card->transform().localPosition(), Vec3(0, 7, 0));
    EXPECT_TRUE(m_Badge->activeSelf());
}

TEST_F(AnimatorTest, TheLastRequestWinsAtTheNextUpdateEvenAtSpeedZero) {
    m_Animator->setSpeed(0);
    m_Animator->Play("Idle");
    m_Animator->Play("Out", 0, 0.5f);
    EXPECT_TRUE(m_Animator->GetCurrentStateInfo().IsName("In"));
    RunFrames(5);
    // Out starts halfway, at 90 * 0.5 = 45 degrees, and speed zero holds it there. The diary is
    // empty because neither In nor Idle was ever entered, and Out has no behaviours.
    EXPECT_EQ(m_Card->transform().localRotation(), 45);
    EXPECT_TRUE(Service<Diary>().empty());

    m_Animator->setSpeed(1);
    RunFor(1);
    EXPECT_EQ(m_Card->transform().localRotation(), 90);
    // Out neither loops nor has a next state: the time runs on past 1 while the rotation holds its
    // last key.
    EXPECT_GT(m_Animator->GetCurrentStateInfo().normalizedTime, 1);
    m_Animator->Rebind();
    EXPECT_EQ(m_Card->transform().localRotation(), 0);
}

TEST_F(AnimatorTest, DisablingFreezesItAndSwitchingOffResetsEveryLayer) {
    // Blink is found in the second layer without naming it, while In plays on in the first.
    m_Animator->Play("Blink");
    RunFrames(51);
    EXPECT_EQ(m_Badge->GetComponent<SpriteRenderer>()->color(), (Color{1, 0, 0, 0}));
    m_Animator->setEnabled(false);
    RunFor(2);
    m_Animator->setEnabled(true);
    // 50 frames of 0.01 s after the start, and the two seconds while disabled don't count.
    EXPECT_NEAR(m_Animator->GetCurrentStateInfo().normalizedTime, 0.5, 1e-3);

    m_Card->SetActive(false);
    m_Card->SetActive(true);
    RunFrames();
    // Unlike disabling, deactivating the object starts over: In is at its first key, and the
    // second layer is back in its empty state, which leaves the colour alone.
    EXPECT_EQ(m_Card->transform().localPosition().x, 10);
    EXPECT_EQ(m_Badge->GetComponent<SpriteRenderer>()->color(), Color::White());
}

TEST_F(AnimatorTest, ReportsFaultyContent) {
    // In turn: an unknown next state, keys that go back in time, a track name without the colon,
    // and an unknown word in a key. All are refused while spawning.
    for (const char* states :
         {R"({"A": {"next": "B"}})", R"({"A": {"tracks": {"scale": [[1, 0], [0, 1]]}}})",
          R"({"A": {"tracks": {"Badge/scale": 1}}})", R"({"A": {"tracks": {"scale": [[0, 1, "wobbly"]]}}})"}) {
        EXPECT_THROW(Spawn(fmt::format(R"({{"components": [{{"kind": "Animator", "states": {}}}]}})", states)),
                     ContentError)
            << states;
    }
    // A missing target only shows once the animator runs, and is logged once rather than in each
    // of the three frames.
    Spawn(R"({"components": [{"kind": "Animator", "states": {"A": {"tracks": {"Ghost:scale": [[0, 0], [1, 1]]}}}}]})");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ghost:scale")));
}

using ClipPlayerTest = EngineTest;

TEST_F(ClipPlayerTest, PlaysASharedClipToItsEndAndResumesAfterAFreeze) {
    AddContent("ui/turn.clip.json", R"({"kind": "AnimationClip", "tracks": {"rotation": [[0, 0], [1, 100]]}})");
    const auto object = Spawn(R"({"components": [{"kind": "ClipPlayer", "clip": "turn"}]})");
    const auto player = object->GetComponent<ClipPlayer>();
    RunFor(0.25);
    player->setEnabled(false);
    RunFor(1);
    player->setEnabled(true);
    RunFor(0.25);
    // The clip turns by 100 degrees a second, so two runs of 0.25 s give 50. The second spent
    // disabled adds nothing.
    EXPECT_NEAR(object->transform().localRotation(), 50, 1e-2);
    EXPECT_TRUE(player->IsPlaying("turn"));

    RunFor(1);
    // Enabling resumes a clip but doesn't restart one that has reached its end.
    player->setEnabled(false);
    player->setEnabled(true);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(object->transform().localRotation(), 100);
}

} // namespace
} // namespace Engine
