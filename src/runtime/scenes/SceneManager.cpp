/*
 * Starts, completes and abandons changes of scene. `LoadSceneViaLoadingScene` stores the target
 * and the callback and opens the loading scene; the `LoadingScene` component does the loading and
 * ends with `CompleteChange` or `AbandonChange`.
 */
#include "runtime/scenes/SceneManager.h"

#include <utility>

#include "engine/scene/World.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/config/ConstanceManager.h"
#include "runtime/scenes/LoadingScene.h"

namespace QuilloTools {

SceneManager::SceneManager() {
    if (const ConstanceManager& constants = ConstanceManager::instance(); constants.Get("LoadingTime"))
        leastLoadingTime = constants.GetFloat("LoadingTime");
    onSceneChanged().Add([](const std::string&, const std::string& scene) { instance().onSceneLoad.Raise(scene); });
}

void SceneManager::LoadSceneViaLoadingScene(std::string target, std::function<void()> completeCallBack) {
    // When one change interrupts another, the loading scene is active and the older name stays:
    // going from A to B, then to C before B is shown, a failure of C returns to A.
    if (sceneName() != loadingSceneName)
        m_SceneLeft = sceneName();
    if (const Handle<LoadingScene> earlier = LoadingScene::instance())
        earlier->gameObject().Destroy();

    // Raised before the load, so that a `Load` task of an earlier change finds its number outdated
    // and stops.
    ++m_Change;
    loadSceneNameViaLoadingScene = std::move(target);
    m_CompleteCallBack = std::move(completeCallBack);
    m_IsLoading = LoadSceneSync(loadingSceneName);
    if (!m_IsLoading)
        Log::Error("There is no scene \"{}\"", loadingSceneName);
}

bool SceneManager::LoadSceneSync(std::string_view sName) {
    // Copied first, because a handler of `onBeforeLoadNewScene` may change the string that `sName`
    // refers to, such as `m_SceneLeft`.
    const std::string target(sName);
    m_PreSceneName = sceneName();
    InvokeOnBeforeLoadNewScene();
    return AssetBundleManager::instance().LoadLevelByName(target);
}

const std::string& SceneManager::sceneName() const {
    return World::activeSceneName();
}

Signal<const std::string&, const std::string&>& SceneManager::onSceneChanged() const {
    return World::onActiveSceneChanged();
}

void SceneManager::CompleteChange() {
    m_IsLoading = false;
    // The member is emptied before the call, so a callback that starts another change can store a
    // new one without losing it.
    if (const auto callback = std::exchange(m_CompleteCallBack, nullptr))
        Guarded("Completing a change of scene", callback);
}

void SceneManager::AbandonChange() {
    Log::Error("The scene \"{}\" could not be loaded", loadSceneNameViaLoadingScene);
    m_IsLoading = false;
    m_CompleteCallBack = nullptr;
    LoadSceneSync(m_SceneLeft);
}

} // namespace QuilloTools
