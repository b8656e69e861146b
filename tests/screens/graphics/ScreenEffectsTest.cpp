/*
 * Renders small scenes with the game's shaders and checks single pixels, component values or
 * logged warnings. The constructor registers the component types and opens the content before a
 * test spawns a camera from JSON, and sets the screen to 320 by 180, to which the pixel positions
 * refer. RunFrames moves the scene on and Shot then draws it, while the loops of LoopManager are
 * stepped by hand where a test needs them.
 */
#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Service.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/graphics/Material.h"
#include "engine/platform/Screen.h"
#include "foundation/FoundationTypes.h"
#include "foundation/variables/VariableBehaviour.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/RuntimeTypes.h"
#include "runtime/time/LoopManager.h"
#include "screens/graphics/GradientFog.h"
#include "screens/graphics/GraphicSettings.h"
#include "screens/graphics/ScreenEffectTypes.h"
#include "support/EngineTest.h"
#include "support/Shot.h"

namespace GameLogic {
namespace {

/// Runs the game's own shaders.
class ScreenEffectsTest : public EngineTest {
protected:
    ScreenEffectsTest() {
        RegisterFoundationTypes();
        RegisterRuntimeTypes();
        RegisterScreenEffectTypes();
        Service<AssetStore>().Open("content");
        Service<Screen>().Resize(320, 180);
    }

    // The effects text goes in as an argument, so its own braces are not doubled, unlike those of
    // the format string.
    Handle<GameObject> SpawnCamera(std::string_view effects) {
        return Spawn(fmt::format(R"({{"name": "Eye", "components": [{{"kind": "Camera"}}, {}]}})", effects));
    }

    Bitmap Shot() { return TakeShot(host(), folder()); }
};

TEST_F(ScreenEffectsTest, SettingsFollowTheScreenAndTheProcessor) {
    // The first two rows differ only in processor frequency, which alone takes the frame from 1080
    // lines down to 720. The third gets High quality with a 720-line frame, so a better quality
    // does not imply a larger frame.
    const struct {
        int width, frequency, memory;
        Vec2 frame;
        const char* quality;
    } cases[] = {
        {2560, 2400, 2048, {1920, 1080}, "Low"},
        {2560, 2200, 2048, {1280, 720}, "Low"},
        {1920, 2501, 1024, {1280, 720}, "High"},
        {1280, 0, 0, {1280, 720}, "Low"},
    };
    std::string activated;
    Service<RuntimeSeams>().activeOption = [&](auto scheme, auto option) {
        activated = fmt::format("{}/{}", scheme, option);
    };
    for (const auto& [width, frequency, memory, frame, quality] : cases) {
        Service<Screen>().Resize(width, width * 9 / 16);
        Service<Device>() = {.processorFrequency = frequency, .graphicsMemorySize = memory};
        // Init comes after the screen and the device are set, since the frame and the quality
        // follow from them.
        Service<GraphicSettings>().Init([] { return false; });
        DrawList list;
        Service<FrameComposer>().Compose(list, Service<Screen>().size());
        EXPECT_EQ(list.size(), frame) << width << " at " << frequency;
        EXPECT_EQ(activated, fmt::format("Quality/{}", quality));
    }
}

TEST_F(ScreenEffectsTest, TheFlowMovesWithTheShaderClockWhichAPauseStops) {
    bool isPaused = false;
    // The lambda captures by reference, so later changes to isPaused reach the settings without
    // another Init.
    Service<GraphicSettings>().Init([&] { return isPaused; });
    SpawnCamera(R"({"kind": "QuadRenderer", "fillsView": true, "sprite": "fog_banks"},
        {"kind": "FlowTexture", "shader": "flow", "flowTexture": "flow_gleam", "flowSpeedX": 1})");
    const auto sampleAfterAWhile = [&] {
        for (int i = 0; i < 20; ++i) {
            RunFrames();
            LoopManager::instance().LoopUpdate();
        }
        return Shot().at(200, 16);
    };
    const Pixel lit = sampleAfterAWhile();
    isPaused = true;
    EXPECT_EQ(sampleAfterAWhile(), lit);
    isPaused = false;
    EXPECT_LT(sampleAfterAWhile().r, lit.r);
}

TEST_F(ScreenEffectsTest, TheFogGoesRoundItsKeyGradientsAndTintsTheView) {
    const auto camera = SpawnCamera(R"(
        {"kind": "GradientFog", "fogShader": "gradient_fog", "fogGradient": [[0.2, "#fff"], [0.6, "#fff"]]},
        {"kind": "DynamicGradient", "timeStepCurve": "linear", "keyGradient": [
            [[0.2, "#f00"], [0.6, "#f000"]], [[0, "#0f0"]], [[0.2, "#00f"], [0.6, "#00f0"]]]})");
    // After 250 frames the cycle is halfway from the third key gradient back to the first: half
    // blue and half red give 128, 0, 128, with no green. Row 9 of 180 lies before the stop at 0.2,
    // so the fog is full there. Row 72 is at 0.4, midway between the stops, where alpha is one
    // half and the colour halves to about 63. Row 170 lies past 0.6, where alpha is 0.
    RunFrames(250);
    const Bitmap shot = Shot();
    EXPECT_TRUE(Shows(shot.at(9, 9), 128, 0, 128));
    EXPECT_TRUE(Shows(shot.at(9, 72), 63, 0, 63));
    EXPECT_TRUE(Shows(shot.at(9, 170), 0, 0, 0));

    camera->GetComponent<GradientFog>()->setEnabled(false);
    EXPECT_TRUE(Shows(Shot().at(9, 9), 0, 0, 0));
}

TEST_F(ScreenEffectsTest, TheDriftingFogNeedsItsPictureAndEndsItsLoopWithItself) {
    const auto bare = SpawnCamera(R"({"kind": "GradientFogOptmization", "fogShader": "drifting_fog"})");
    const auto misty =
        SpawnCamera(R"({"kind": "GradientFogOptmization", "fogShader": "drifting_fog", "fogTexture": "fog_banks"})");
    RunFrames();
    EXPECT_FALSE(bare->GetComponent<FogEffect>()->enabled());
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains("Fot texture is null."));
    EXPECT_GT(Shot().at(170, 16).b, 40);

    misty->DestroyNow();
    // A loop callback left behind by the destroyed effect would run here on a dead object; getting
    // through this call is the check.
    LoopManager::instance().LoopFixedUpdate();
}

TEST_F(ScreenEffectsTest, AColourCyclesThroughItsGradient) {
    const auto lamp = SpawnCamera(R"({"kind": "VariableBehaviour", "variable": {"color": "#000"}},
        {"kind": "DynamicColor", "source": {"variable": "."}, "timeLength": 2, "gradient": [[0, "#000"], [1, "#f00"]]})");
    // The frames add up: 50 make a quarter of the 2 s cycle and 250 make one and a quarter, so
    // both read 0.25.
    for (const int frames : {50, 200}) {
        RunFrames(frames);
        EXPECT_NEAR(lamp->GetComponent<VariableBehaviour>()->result().Get<Color>().r, 0.25, 0.01);
    }
}

TEST_F(ScreenEffectsTest, AnAnimationDrivesAMaterialColour) {
    SpawnCamera(R"({"kind": "QuadRenderer"}, {"kind": "ChangeMaterialColor", "propertyName": "_Color"},
        {"kind": "ClipPlayer", "clip": {"tracks": {":ChangeMaterialColor.color": [[0, "#fff"], [0.1, "#f00"]]}}})");
    // The run outlasts the 0.1 s of keys, so the last one, red, has reached the quad by way of
    // ChangeMaterialColor.
    RunFor(0.2);
    EXPECT_TRUE(Shows(Shot().at(160, 90), 255, 0, 0));
}

} // namespace
} // namespace GameLogic
