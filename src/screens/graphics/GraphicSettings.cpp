/*
 * Picks a render scale and a quality level from the screen and device figures, then advances a
 * shader clock with the update loop. Init records the original screen size, makes both choices,
 * registers the loop and warms up the shader variants if their collection loads. The global
 * quality is sent through the activeOption seam, so that seam has to be filled before Init runs.
 */
#include "screens/graphics/GraphicSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Service.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/time/LoopManager.h"

namespace GameLogic {
namespace {

constexpr int LARGEST_WIDTH = 1920;
constexpr float LOW_RESOLUTION_FACTOR = 0.666667f;
constexpr std::string_view CLOCK_LOOP = "00000000-0000-0000-0000-000000000000";

} // namespace

void GraphicSettings::Init(std::function<bool()> isBattlePaused) {
    m_IsBattlePaused = std::move(isBattlePaused);
    originScreenWidth = Service<Screen>().width();
    originScreenHeight = Service<Screen>().height();
    AdjustScreenResolution();
    AdjustGlobalQuality();

    LoopManager::instance().RegLoop(
        CLOCK_LOOP, [](float) { Service<GraphicSettings>().StepClock(); }, LoopManager::LoopType::Update);
    if (const auto shaders = AssetBundleManager::instance().LoadFromName<ShaderVariantCollection>("_WarmUpShaders"))
        shaders->WarmUp();
}

GraphicSettings::Quality GraphicSettings::GetRecommandResolutionQuality() {
    const Device& device = Service<Device>();
    const bool isStrong = device.processorFrequency > 2200 && device.graphicsMemorySize > 1024;
    // Either condition is enough for High: a screen narrower than 1920, or a strong device. A
    // width of exactly 1920 is not narrower, so it needs the strong device, and the limits of 2200
    // and 1024 must themselves be exceeded.
    return Service<Screen>().width() < LARGEST_WIDTH || isStrong ? Quality::High : Quality::Low;
}

GraphicSettings::Quality GraphicSettings::GetRecommandGlobalQuality() {
    const int frequency = Service<Device>().processorFrequency;
    Log::Info("=====Graphic=====ProcessorFrequency  : [{0}] MHZ", frequency);
    return frequency > 2500 ? Quality::High : Quality::Low;
}

void GraphicSettings::AdjustScreenResolution() {
    resolutionQuality = GetRecommandResolutionQuality();
    const Screen& screen = Service<Screen>();
    // The width is capped first and the height follows from the screen's proportions. A 2560 by
    // 1440 screen gives 1920 by 1080; Low makes that 1280 by 720, and the scale becomes 1280 /
    // 2560 = 0.5.
    int width = std::min(screen.width(), LARGEST_WIDTH);
    int height = RoundToInt(screen.size().y / screen.size().x * width);
    if (resolutionQuality == Quality::Low) {
        width = RoundToInt(width * LOW_RESOLUTION_FACTOR);
        height = RoundToInt(height * LOW_RESOLUTION_FACTOR);
    }
    // A scale rather than a size, since the window may be resized later.
    Service<FrameComposer>().setRenderScale(width / screen.size().x);
    Log::Info("[Graphic] Screen Resolution Adjust before : [{0},{1}] , after : [{2},{3}]", originScreenWidth,
              originScreenHeight, width, height);
}

void GraphicSettings::AdjustGlobalQuality() {
    globalQuality = GetRecommandGlobalQuality();
    const std::string_view name = globalQuality == Quality::High ? "High" : "Low";
    Service<RuntimeSeams>().activeOption("Quality", name);
    Log::Info("[Graphic] Global Quality : {0}.", name);
}

void GraphicSettings::StepClock() {
    // A pause stops only the addition. The value is still written at each step, so shaders keep
    // reading the last time and continue from there without a jump.
    if (!m_IsBattlePaused())
        m_StartTime += Time::deltaTime();
    GlobalShaderValues().SetFloat(SHADER_TIME, m_StartTime);
}

} // namespace GameLogic
