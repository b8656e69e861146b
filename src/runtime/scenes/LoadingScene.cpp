/*
 * Runs one change of scene from the loading screen. `OnStarted` publishes the component and starts
 * `Load`, which requests the target scene, lets `Activate` hold it back until the least loading
 * time has passed, then waits for pre-warming and reports to `SceneManager`. The number in
 * `change` identifies the run: where it no longer equals `m_Change`, a newer change has taken over
 * and its state is left alone.
 */
#include "runtime/scenes/LoadingScene.h"

#include "engine/core/Numbers.h"
#include "engine/core/Service.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "runtime/assets/AssetBundleLoadOperation.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/scenes/PreWarmSystem.h"
#include "runtime/scenes/SceneManager.h"
#include "runtime/time/CoroutineManager.h"

namespace QuilloTools {

namespace {

struct CurrentLoadingScene : Handle<LoadingScene> {};

} // namespace

Handle<LoadingScene> LoadingScene::instance() {
    return Service<CurrentLoadingScene>();
}

void LoadingScene::OnStarted() {
    Service<CurrentLoadingScene>() = {this};
    gameObject().KeepAcrossScenes();
    StartTask(Load(SceneManager::instance().m_Change));
}

void LoadingScene::Update() {
    m_LoadingTime += Time::unscaledDeltaTime();
}

Task LoadingScene::Load(int change) {
    m_Stopwatch.Start();
    LogStep("Load Scene Start at ");
    SceneManager& scenes = SceneManager::instance();
    scenes.InvokeOnBeforeLoadNewScene();

    Ref<SceneRequest> request;
    const auto operation = AssetBundleManager::instance().LoadLevelAsyncByName(scenes.loadSceneNameViaLoadingScene);
    if (operation) {
        // Without the hold, the scene could become active as soon as it is loaded, before
        // `Activate` has waited out the least time.
        operation->HoldActivation();
        while (!operation->IsDone())
            co_await WaitNextFrame();
        request = operation->GetLoadRequest();
    }
    if (request)
        co_await Activate(*request);

    if (change != scenes.m_Change)
        co_return;
    if (request && !request->hasFailed) {
        FinishAfterPreWarm(change);
    } else {
        scenes.AbandonChange();
        gameObject().Destroy();
    }
}

Task LoadingScene::Activate(SceneRequest& request) {
    // Both conditions must be met: with a least time of 2 s and a load held ready after 0.5 s, the
    // loop goes on until `m_LoadingTime` exceeds 2. A finished request ends it at once.
    while (!request.isDone && (request.progress < SceneRequest::HELD_PROGRESS ||
                               m_LoadingTime <= SceneManager::instance().leastLoadingTime))
        co_await WaitNextFrame();
    if (request.hasFailed)
        co_return;

    LogStep("Load Scene Complete at ");
    request.allowActivation = true;
    LogStep("Activate Scene at ");
    while (!request.isDone)
        co_await WaitNextFrame();
}

void LoadingScene::FinishAfterPreWarm(int change) {
    // The pre-warm pass destroys this object and its own before the wait is over.
    const auto finish = [self = Handle(this), change] {
        SceneManager& scenes = SceneManager::instance();
        if (change == scenes.m_Change)
            scenes.CompleteChange();
        Log::Info("Unload unuse resources");
        if (self)
            self->gameObject().Destroy();
    };
    const Handle<PreWarmSystem> system = PreWarmSystem::current();
    // `CoroutineManager` hosts the wait because it outlives this object. A dead `system` handle
    // also ends the wait, since the system destroys its own object.
    if (system)
        CoroutineManager::instance().StartCoroutine(finish, [system] { return !system || system->prewarmCompleted; });
    else
        finish();
}

void LoadingScene::LogStep(std::string_view step) const {
    Log::Info("{}{}", step, FloatText(static_cast<float>(m_Stopwatch.elapsedMilliseconds()) * 0.001f));
}

} // namespace QuilloTools
