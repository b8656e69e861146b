#pragma once

#include <functional>
#include <string_view>

#include "foundation/Framework.h"

namespace GameLogic {

/// Fits the render size and the quality level to the machine, once, and then runs the clock of the animated shaders.
/// Reach it through `Service<GraphicSettings>()`.
class GraphicSettings {
public:
    enum class Quality { Low, High };

    /// The global shader value that tells the time in seconds. It stands still while a battle is paused.
    static constexpr std::string_view SHADER_TIME = "_Quillo_Time";

    void Init(std::function<bool()> isBattlePaused);

    /// Chooses how large frames are drawn. The window keeps its size and is never made full screen.
    void AdjustScreenResolution();
    void AdjustGlobalQuality();

    static Quality GetRecommandResolutionQuality();
    static Quality GetRecommandGlobalQuality();

    Quality globalQuality = Quality::High;
    Quality resolutionQuality = Quality::High;
    int originScreenWidth = 0;
    int originScreenHeight = 0;

private:
    void StepClock();

    std::function<bool()> m_IsBattlePaused;
    float m_StartTime = 0;
};

} // namespace GameLogic
