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

    /// What the settings need from the rest of the game.
    struct Links {
        std::function<void(std::string_view scheme, std::string_view option)> activeOption;
        std::function<bool()> isBattlePaused;
    };

    void Init(Links links);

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

    Links m_Links;
    float m_StartTime = 0;
};

} // namespace GameLogic
