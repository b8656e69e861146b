/*
 * Spawns objects from JSON whose animator states carry behaviours, lets time pass with RunFor, and
 * checks what entering a state did to the animator, to a clip or to the log. Each test registers
 * the battle types before it spawns, and clip files that the JSON names are added before that too.
 * The clips rise by 100 a second, so the value a transform shows also tells how long its clip has
 * played.
 */
#include "battle/BattleTypes.h"
#include "charts/notes/MusicConfigReader.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace GameLogic {
namespace {

using StateBehavioursTest = EngineTest;

TEST_F(StateBehavioursTest, OneStateStartsAnotherWhichThenKeepsTheBeat) {
    RegisterBattleTypes();
    MusicConfigReader::Instance().bpm = 120;
    const Handle<Animator> animator = Spawn(R"({"components": [{"kind": "Animator", "states": {
        "Wait": {"behaviours": [{"kind": "GameObjectControl::PlayAnimation", "playType": "Animator",
                                 "animationNames": ["Dance"], "delay": 0.5}]},
        "Dance": {"length": 0.25, "loop": true, "behaviours": [{"kind": "OnBPMChangeSpeed"}]}}}]})")
                                          ->GetComponent<Animator>();
    // The delay of 0.5 s counts from entering Wait: at 0.4 s the animator is still there, and at
    // 0.7 s Dance has begun.
    RunFor(0.4);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Wait");
    RunFor(0.3);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Dance");
    // A beat at 120 bpm lasts 60 / 120 = 0.5 s, so a loop of 0.25 s has to run at half speed to
    // fill one beat.
    EXPECT_EQ(animator->speed(), 0.5f);
}

TEST_F(StateBehavioursTest, AStateThatPlaysASkeletonOnAnObjectWithoutOneIsSkipped) {
    RegisterBattleTypes();
    Spawn(R"({"name": "Sign", "components": [{"kind": "Animator", "states": {
        "Wait": {"behaviours": [{"kind": "GameObjectControl::PlayAnimation", "playType": "Skeleton",
                                 "animationNames": ["swing"]}]}}}]})");
    RunFor(0.1);
    // The missing skeleton counts as a warning that names both the object and the animation, so
    // the error list has to stay empty.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::ElementsAre("Sign has no skeleton to play swing on"));
}

TEST_F(StateBehavioursTest, AStateEnteredAgainLetsItsClipPlayOnWhateverTheActionType) {
    RegisterBattleTypes();
    AddContent("ui/turn.clip.json", R"({"kind": "AnimationClip", "tracks": {"rotation": [[0, 0], [1, 100]]}})");
    for (const char* actionType : {"Reset", "KeepCurrent"}) {
        const Handle<GameObject> sign = Spawn(fmt::format(R"({{"components": [
            {{"kind": "ClipPlayer", "clips": {{"turn": "turn"}}, "playAutomatically": false}},
            {{"kind": "Animator", "states": {{
                "Turn": {{"behaviours": [{{"kind": "GameObjectControl::PlayAnimation", "playType": "Animation",
                                          "animationNames": ["turn"], "actionType": "{}"}}]}},
                "Still": {{}}}}}}]}})",
                                                          actionType));
        const Handle<Animator> animator = sign->GetComponent<Animator>();
        RunFor(0.5);
        animator->Play("Still");
        RunFor(0.01);
        animator->Play("Turn");
        RunFor(0.24);
        // The clip has run for 0.5 s in Turn, 0.01 s in Still and 0.24 s in Turn again, which
        // makes 75 at 100 a second. A clip started afresh by the second entry would show about 24.
        EXPECT_NEAR(sign->transform().localRotation(), 75, 2) << actionType;
        sign->Destroy();
    }
}

TEST_F(StateBehavioursTest, AStateEnteredWhileAnotherClipPlaysStopsThatOneAndStartsItsOwnAfresh) {
    RegisterBattleTypes();
    AddContent("ui/turn.clip.json", R"({"kind": "AnimationClip", "tracks": {"rotation": [[0, 0], [1, 100]]}})");
    AddContent("ui/sway.clip.json", R"({"kind": "AnimationClip", "tracks": {"position.x": [[0, 0], [1, 100]]}})");
    for (const char* actionType : {"Reset", "KeepCurrent"}) {
        const Handle<GameObject> sign = Spawn(fmt::format(R"({{"components": [
            {{"kind": "ClipPlayer", "clips": {{"turn": "turn", "sway": "sway"}}, "playAutomatically": false}},
            {{"kind": "Animator", "states": {{
                "Turn": {{"behaviours": [{{"kind": "GameObjectControl::PlayAnimation", "playType": "Animation",
                                          "animationNames": ["turn"], "actionType": "{0}"}}]}},
                "Sway": {{"behaviours": [{{"kind": "GameObjectControl::PlayAnimation", "playType": "Animation",
                                          "animationNames": ["sway"], "actionType": "{0}"}}]}}}}}}]}})",
                                                          actionType));
        const Handle<Animator> animator = sign->GetComponent<Animator>();
        RunFor(0.3);
        animator->Play("Sway");
        RunFor(0.3);
        animator->Play("Turn");
        RunFor(0.24);
        // The sway stands where it was cut off, and the turn starts over rather than going on from 0.3 s, its own
        // time or the sway's.
        EXPECT_NEAR(sign->transform().localPosition().x, 30, 2) << actionType;
        // Turn had already run for 0.3 s before Sway took over. A fresh start gives 0.24 s * 100 =
        // 24, while going on would give about 54, far outside the tolerance of 2.
        EXPECT_NEAR(sign->transform().localRotation(), 24, 2) << actionType;
        sign->Destroy();
    }
}

} // namespace
} // namespace GameLogic
