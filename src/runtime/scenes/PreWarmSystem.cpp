/*
 * Runs the set-up of the listed components in timed slices, then removes itself and the loading
 * screen. `OnCreated` publishes the system and starts `RunPass`, which keeps the entries disabled
 * while it calls `PreWarm` on them and enables them at the end. `LoadingScene` finds the system
 * through `current()` and waits for it to finish.
 */
#include "runtime/scenes/PreWarmSystem.h"

#include "engine/animation/SkeletonPlayer.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/World.h"
#include "runtime/scenes/LoadingScene.h"
#include "runtime/scenes/SceneManager.h"

namespace QuilloTools {

namespace {

struct CurrentPreWarmSystem : Handle<PreWarmSystem> {};

} // namespace

void PreWarmSystem::Describe(TypeBuilder<PreWarmSystem>& type) {
    type.Field("iPreWarms", &PreWarmSystem::iPreWarms);
}

Handle<PreWarmSystem> PreWarmSystem::current() {
    return Service<CurrentPreWarmSystem>();
}

void PreWarmSystem::OnCreated() {
    if (current())
        Log::Error("There is more than one PreWarmSystem in the scene.");
    // A second system is logged but still takes the slot, so `current()` then gives the later one.
    Service<CurrentPreWarmSystem>() = {this};
    StartTask(RunPass());
}

Task PreWarmSystem::RunPass() {
    prewarmCompleted = false;
    EnableEntries(false);
    for (int slice = 0; slice < SLICE_COUNT; ++slice) {
        Log::Info("[PreWarmSystem] Start Execute slice [{}]", slice);
        for (const Handle<IPreWarm>& entry : iPreWarms) {
            if (const Handle<Component> component = entry.As<Component>())
                Guarded(component->name(), [&] { entry->PreWarm(slice); });
        }
        // The wait follows the last slice too, so a pass takes at least 3 * 0.2 = 0.6 s of real
        // time.
        co_await WaitRealSeconds(SLICE_SECONDS);
    }
    EnableEntries(true);

    const Handle<LoadingScene> loading = LoadingScene::instance();
    // The screen is kept while the loading scene itself is still the active one.
    if (loading && World::activeSceneName() != SceneManager::loadingSceneName)
        loading->gameObject().Destroy();
    gameObject().Destroy();
    prewarmCompleted = true;
}

void PreWarmSystem::EnableEntries(bool enabled) const {
    for (const Handle<IPreWarm>& entry : iPreWarms) {
        if (const Handle<Component> component = entry.As<Component>())
            component->setEnabled(enabled);
    }
}

void PreWarmChildrenSkeletonGraphic::PreWarm(int slice) {
    // With 3 slices, only slice 2 gets past this.
    if (slice != PreWarmSystem::SLICE_COUNT - 1)
        return;
    for (const Handle<SkeletonPlayer>& skeleton : gameObject().GetComponentsInChildren<SkeletonPlayer>())
        skeleton->Initialize();
}

} // namespace QuilloTools
