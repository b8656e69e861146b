/*
 * Checks how actors play their actions: a protected sequence, actions with wrong indices, copies
 * and mounted objects, and objects shown by stage events. The tests load prefabs by asset name,
 * feed the controllers their data, and read the current animation name after a call or after some
 * game time. `StartGame` or `StartBattle` comes first in each of them, as the bundles, tables and
 * singletons are used after it.
 */
#include "actors/ActorTest.h"
#include "actors/action/SpineMountController.h"
#include "actors/stage/SceneObjectController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/World.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {
namespace {

class ActorActionsTest : public ActorTest {
protected:
    // By `EditorData::SpineEventName`.
    static constexpr int NOTHING = 0;
    static constexpr int UNLOCK = 4;

    static Handle<GameObject> Template(std::string_view name) {
        return AssetBundleManager::instance().LoadFromName<GameObject>(name);
    }

    static Handle<SpineActionController> MakeActor(std::string_view name) {
        const auto actor = GameObject::Instantiate(*Template(name))->GetComponent<SpineActionController>();
        actor->Init(-1);
        return actor;
    }
};

TEST_F(ActorActionsTest, AnActionIsASequenceThatLowerLevelsCannotInterrupt) {
    StartGame();
    const auto actor = MakeActor("0101_boss");
    // `actionIdx` and `actionEventIdx` run in parallel, so the unlock belongs to the second clip,
    // `atk_1_to_2`. Until that event the action's protection holds.
    actor->AddData({.isEndLoop = true,
                    .isSelfProtect = true,
                    .name = "combo",
                    .protectLevel = 2,
                    .actionIdx = {"boss_hurt", "atk_1_to_2", "far_2_standby"},
                    .actionEventIdx = {NOTHING, UNLOCK, NOTHING}});

    actor->PlayByKey("combo", false);
    Play("wait 0.7");
    // At 0.7 s the second clip is playing and has not unlocked yet, so neither request may replace
    // it. Half a second later the same request for `out` gets through.
    actor->PlayByKey("combo", false);
    actor->PlayByKey("out", true);
    EXPECT_EQ(actor->GetCurrentAnimationName(), "atk_1_to_2");
    Play("wait 0.5");
    actor->PlayByKey("out", true);
    EXPECT_EQ(actor->GetCurrentAnimationName(), "out");

    actor->PlayByKey("combo", true);
    EXPECT_EQ(actor->GetCurrentAnimationName(), "far_2_standby") << "with override only the last is seen";
}

TEST_F(ActorActionsTest, WrongContentIndicesAreLoggedAndSkipped) {
    StartGame();
    const auto actor = GameObject::Instantiate(*Template("0101_boss"))->GetComponent<SpineActionController>();
    // The mode has to be wrong before `Init` runs, which is why `MakeActor`, which calls `Init`
    // itself, is not used here.
    actor->actionMode = 99;
    actor->Init(-1);
    // Besides the index 99, the event list is one entry shorter than the action list. The action
    // still plays from its first clip.
    actor->AddData({.name = "odd", .actionIdx = {"in", "standby"}, .actionEventIdx = {99}});
    actor->OnControllerStart();
    actor->PlayByKey("odd", false);
    EXPECT_EQ(actor->GetCurrentAnimationName(), "in");
    EXPECT_EQ(TakeErrors().size(), 3);
}

TEST_F(ActorActionsTest, CopiesRepeatTheirActorAndMountsPlayOnTheirOwnObjects) {
    StartBattle(Notes(Ground, "01", {9000}));
    const auto actor = MakeActor("scene_01_air_small");
    actor->SetSynchroObjects({Template("0301_boss")});
    const auto mounts = actor->gameObject().AddComponent<SpineMountController>();
    mounts->AddData();
    mounts->SetData(0, {.actionId = 4, .instance = Template("scene_01_air_large")});
    At(2000);

    SpineActionController::Play("in", &actor->gameObject(), 0.25f, nullptr, nullptr, false);
    const auto copy = World::Find("0301_boss")->GetComponent<SpineActionController>();
    EXPECT_EQ(copy->GetCurrentAnimationName(), "in");
    // No frame runs between `Play` and this check, so the time is still exactly the start offset
    // passed in.
    EXPECT_EQ(copy->GetCurrentAnimationTime(), 0.25f);

    const Handle<GameObject> mounted = mounts->GetMountObjectByIdx(0);
    mounted->GetComponent<SpineActionController>()->Init(-1);
    mounts->OnControllerStart();
    EXPECT_EQ(mounted->GetComponent<SkeletonAnimation>()->animationName(), "in");
    EXPECT_EQ(girlAnimation(), "Run");
    At(4500);
    EXPECT_FALSE(mounted) << "it goes when its actor's flight ends";
}

TEST_F(ActorActionsTest, AStageEventShowsItsObjectWhenItsNoteComesOut) {
    StartBattle(Notes(Ground, "01", {3000}));
    // Node index 7 in the event below leads to this row, whose uid is that of the `01` note in the
    // chart.
    ConfigManager::instance().Add("notedata", R"([{"id": 7, "uid": "scene_05_01_0"}])");
    EditorData::Instance()->AddStageEvent(
        {.actionEvents = {{.nodeIndex = 7, .sceneObject = Template("scene_01_multi")}}});
    SceneObjectController& holder = SceneObjectController::instance();
    holder.InitController(0, "");

    At(1600);
    const Handle<GameObject> shown = holder.SceneObjectPool().at("scene_01_multi");
    EXPECT_EQ(shown->GetComponent<SkeletonAnimation>()->animationName(), "in");
    Tap(Ground, 3000);
    At(6000);
    EXPECT_EQ(holder.GetAllSceneEventObjects().size(), 1) << "the hit reuses it";
    EXPECT_TRUE(holder.SceneObjectPool().empty());
}

} // namespace
} // namespace GameLogic
