#pragma once

#include "engine/core/Signal.h"
#include "foundation/Singleton.h"

namespace QuilloTools {

/// Changes of scene. A scene is known by its name.
class SceneManager : public Singleton<SceneManager> {
public:
    static constexpr std::string_view loadingSceneName = "Loading";

    SceneManager();

    /// Shows the loading screen, loads the scene behind it, and calls back once that scene is active and pre-warmed.
    /// A scene that is missing or damaged is logged; the game goes back to the one it left and does not call back.
    /// A change that is still under way gives way to the new one.
    void LoadSceneViaLoadingScene(std::string target, std::function<void()> completeCallBack = {});
    /// Replaces the active scene at the end of this frame. False when there is no such scene.
    bool LoadSceneSync(std::string_view sName);

    /// From `LoadSceneViaLoadingScene` until just before its callback.
    bool isLoading() const { return m_IsLoading; }

    const std::string& sceneName() const;
    const std::string& scene() const { return sceneName(); }
    const std::string& curScene() const { return sceneName(); }
    /// The scene that was active at the last `LoadSceneSync`.
    const std::string& preSceneName() const { return m_PreSceneName; }

    /// Raised with the old and the new scene, after the new objects are created and before they start.
    Signal<const std::string&, const std::string&>& onSceneChanged() const;
    /// Raised with the new scene at the same moment.
    Signal<const std::string&> onSceneLoad;
    Signal<> onBeforeLoadNewScene;
    void InvokeOnBeforeLoadNewScene() const { onBeforeLoadNewScene.Raise(); }

    /// The loading screen stays up for longer than this many seconds.
    float leastLoadingTime = 0;
    std::string loadSceneNameViaLoadingScene;

private:
    friend class LoadingScene;

    void CompleteChange();
    void AbandonChange();

    std::string m_PreSceneName;
    std::string m_SceneLeft; ///< Where a failed change goes back to.
    std::function<void()> m_CompleteCallBack;
    int m_Change = 0; ///< Counts the changes, so that one that has given way can tell.
    bool m_IsLoading = false;
};

} // namespace QuilloTools
