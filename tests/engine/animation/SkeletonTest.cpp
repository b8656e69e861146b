/*
 * Plays a small two-bone rig through its animation tracks and checks bone poses, the order of
 * completion callbacks, and an object that rides on a bone. The helpers go through the fixture's
 * actor, so a test that replaces it redirects them too.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        // The arm rests at x 1 and slide adds 0 to 10 to that over a second, so at 0.5 s it stands
        // at 1 + 5 = 6.
        AddContent("cast/rig.skeleton.json", R"({"kind": "SkeletonData",
            "bones": [{"name": "arm", "position": [1, 0]}, {"name": "hand", "parent": "arm", "position": [2, 0]}],
            "animations": [
                {"name": "slide", "duration": 1, "bones": {"arm": {"position": [[0, [0, 0]], [1, [10, 0]]]}}},
                {"name": "lift", "duration": 0.5, "bones": {"arm": {"rotation": [[0, 90]]}}},
                {"name": "settle", "duration": 1, "mix": 0.2},
                {"name": "burst", "duration": 1, "holds": ["arm"]}]})");
        m_Actor = Spawn(R"({"position": [0, 5], "components": [{"kind": "SkeletonAnimation", "data": "rig"}],
            "children": [{"name": "Lamp", "components": [{"kind": "BoneFollower", "skeleton": "..", "boneName": "hand"}]}]})");
    }

    Skeleton& skeleton() { return m_Actor->GetComponent<SkeletonAnimation>()->skeleton(); }
    float armX() { return skeleton().LocalPose(0).position.x; }

    void NoteCompletion(const Ref<TrackEntry>& entry, char letter) {
        entry->onComplete.Add([this, letter] { m_Notes += letter; });
    }

    Handle<GameObject> m_Actor;
    std::string m_Notes;
};

// Nine frames of 0.3 s make 2.7 s. Lift takes 0.5 s of it and slide the other 2.2 s: two whole
// loops, noted as "ss", and 0.2 s more, which puts the arm at 1 + 2 = 3.
TEST_F(SkeletonTest, QueuedAnimationsFollowWithoutLosingTimeAndReplacedOnesNeverComplete) {
    m_FrameSeconds = 0.3;
    NoteCompletion(skeleton().SetAnimation(0, "burst", false), 'x');
    NoteCompletion(skeleton().SetAnimation(0, "lift", false), 'l');
    NoteCompletion(skeleton().AddAnimation(0, "slide", true), 's');
    EXPECT_FALSE(skeleton().SetAnimation(0, "unknown", false));
    RunFrames(9);
    EXPECT_EQ(m_Notes, "lss");
    EXPECT_NEAR(armX(), 3, 1e-3);

    // An animation queued behind a loop waits until that loop's current round ends, here at 3.5 s.
    NoteCompletion(skeleton().AddAnimation(0, "lift", false), 'l');
    RunFrames(2);
    EXPECT_EQ(skeleton().GetCurrent(0)->animation().name, "slide");
    RunFrames(10);
    EXPECT_EQ(m_Notes, "lsssl");
    EXPECT_TRUE(skeleton().GetCurrent(0)->isComplete());
}

TEST_F(SkeletonTest, ACompletionMayClearTheTracksAndSwitchTheObjectOff) {
    const auto entry = skeleton().SetAnimation(0, "slide", false);
    NoteCompletion(skeleton().AddAnimation(0, "lift", false), 'x');
    entry->onComplete.Add([&] {
        skeleton().ClearTracks();
        m_Actor->SetActive(false);
    });
    entry->setTrackTime(5);
    RunFrames();
    EXPECT_FALSE(m_Actor->activeSelf());
    EXPECT_EQ(m_Notes, "");
    EXPECT_EQ(armX(), 11);
}

TEST_F(SkeletonTest, TheNextAnimationFadesFromOrHoldsTheOldPose) {
    // Each starts from the arm at 6. Settle is halfway through its mix of 0.2 s to the rest pose,
    // (6 + 1) / 2 = 3.5; burst holds the arm; lift has no mix and snaps to 1.
    for (const auto& [next, expectedX] : {std::pair{"settle", 3.5f}, {"burst", 6.0f}, {"lift", 1.0f}}) {
        skeleton().SetAnimation(0, "slide", false);
        RunFor(0.5);
        skeleton().ClearTracks();
        skeleton().AddAnimation(0, next, false);
        RunFor(0.1);
        EXPECT_NEAR(armX(), expectedX, 1e-3) << next;
    }
}

TEST_F(SkeletonTest, AFollowerRidesOnABoneThatTwoTracksMove) {
    skeleton().SetAnimation(0, "slide", false);
    skeleton().SetAnimation(1, "lift", false);
    RunFor(0.5);
    const Transform& lamp = m_Actor->Find("Lamp")->transform();
    // The arm at x 6 is turned by 90 degrees, so the hand's offset of 2 points up: 5 + 2 = 7 in y.
    EXPECT_NEAR(lamp.position().x, 6, 1e-3);
    EXPECT_NEAR(lamp.position().y, 7, 1e-3);
    EXPECT_NEAR(lamp.rotation(), 90, 1e-3);
}

TEST_F(SkeletonTest, AnAnimatorDrivesTheAnimationsOfItsStatesNames) {
    m_Actor = Spawn(R"({"components": [{"kind": "SkeletonAnimation", "data": "rig"}, {"kind": "SkeletonAnimator"},
        {"kind": "Animator", "layers": [{"slide": {"loop": true}}, {"empty": {}, "lift": {"next": "empty"}}]}]})");
    m_Actor->GetComponent<Animator>()->Play("lift");
    RunFrames(41);
    EXPECT_EQ(skeleton().LocalPose(0).rotation, 90);
    // Lift ends after 0.5 s and gives way to empty, so the bone goes back to 0, while slide is 0.2
    // s into its second loop.
    RunFor(0.8);
    EXPECT_EQ(skeleton().LocalPose(0).rotation, 0);
    EXPECT_NEAR(armX(), 3, 1e-3);
}

} // namespace
} // namespace Engine
