#pragma once

#include "engine/input/Stopwatch.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
struct SceneRequest;
}

namespace QuilloTools {

/// Carries out `SceneManager::LoadSceneViaLoadingScene`. It sits on the root of the loading screen, which it keeps
/// over the new scene until that is pre-warmed.
class LoadingScene : public Component {
public:
    /// The component of the change in progress, or none.
    static Handle<LoadingScene> instance();

protected:
    void OnStarted() override;
    void Update() override;

private:
    Task Load(int change);
    Task Activate(SceneRequest& request);
    void FinishAfterPreWarm(int change);
    void LogStep(std::string_view step) const;

    float m_LoadingTime = 0; ///< Unscaled seconds on screen.
    Stopwatch m_Stopwatch;
};

} // namespace QuilloTools
