/*
 * Draws small scenes through the whole engine and checks single pixels of the result. A test adds
 * pictures, shaders and materials as content, spawns objects from JSON that name them, then takes
 * a shot and compares a few pixels with colours worked out by hand. The content has to be added
 * before the object that refers to it is spawned. Some tests also check how many draws a frame
 * took, or which errors were logged.
 */
#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Errors.h"
#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"
#include "support/Shot.h"

namespace Engine {
namespace {

/// The screen is 200 by 100 pixels, and shows pictures pixel for pixel.
class RenderingTest : public EngineTest {
protected:
    // The camera sees half a unit above and below its middle, so one unit is 100 pixels here and
    // the world's origin is pixel (100, 50). Rows of a shot count upwards from the bottom. At 1440
    // by 720 the same view has 720 pixels to a unit.
    RenderingTest() {
        Service<Screen>().Resize(200, 100);
        Spawn(R"({"name": "Eye", "components": [{"kind": "Camera", "orthographicSize": 0.5, "minAspect": 2}]})");
    }

    void AddPicture(const std::string& name, std::string_view attributes, std::string_view shapes) {
        AddContent("art/" + name + ".svg", fmt::format("<svg {}>{}</svg>", attributes, shapes));
    }

    // The component is the inside of a JSON object, without its braces; the doubled braces in the
    // format come out as single ones.
    Handle<GameObject> Show(std::string_view component, Vec2 position = {0, 0}) {
        return Spawn(fmt::format(R"({{"name": "Thing", "position": [{}, {}], "components": [{{{}}}]}})", position.x,
                                 position.y, component));
    }

    Bitmap Shot() { return TakeShot(host(), folder()); }
};

TEST_F(RenderingTest, SortsBlendsAndKeepsPicturesUprightOnTheirPivot) {
    // The stroke-width stands before the width, so a reader that looked for the bare word would
    // take the picture to be 9 wide. With its pivot in the lower left corner the flag covers
    // pixels 100 to 140 across and 50 to 90 up, and is red in its upper right quarter.
    AddPicture("flag", R"(stroke-width="9" width="40" height="40" data-pivot="0 0")",
               R"(<rect x="20" width="20" height="20" fill="#f00"/>)");
    Show(R"("kind": "QuadRenderer", "size": 0.1, "color": "#00ff0080", "additive": true, "sortingOrder": 2)",
         {0.35, 0.35});
    Show(R"("kind": "QuadRenderer", "size": 0.1, "color": "#00ff0080", "sortingOrder": 2)", {0.25, 0.35});
    Show(R"("kind": "SpriteRenderer", "sprite": "flag")");
    // Spawned last but drawn behind the rest, because its layer decides before the order of
    // creation does. The two small quads likewise lie over the flag by their sorting order, though
    // they were spawned before it.
    Show(R"("kind": "QuadRenderer", "fillsView": true, "color": "#0000ff", "sortingLayer": "Background")");

    for (const float renderScale : {1.0f, 0.5f}) {
        Service<FrameComposer>().setRenderScale(renderScale);
        const Bitmap shot = Shot();
        EXPECT_TRUE(Shows(shot.at(130, 75), 255, 0, 0));
        EXPECT_TRUE(Shows(shot.at(130, 60), 0, 0, 255));
        // The plain quad, at half alpha, halves the red below it and adds half green. The additive
        // one at (135, 85) leaves the red at 255.
        EXPECT_TRUE(Shows(shot.at(125, 85), 127, 128, 0));
        EXPECT_TRUE(Shows(shot.at(135, 85), 255, 128, 0));
    }
}

TEST_F(RenderingTest, SlicedBordersKeepTheirSize) {
    AddPicture("frame", R"(width="30" height="30" data-border="10")",
               R"(<rect width="30" height="30" fill="#f00"/><rect x="10" y="10" width="10" height="10" fill="#0f0"/>)");
    // The frame covers pixels 20 to 180 across, with borders of 10. If it were simply stretched,
    // its left border would reach pixel 73 and (65, 70) would be red.
    Show(R"("kind": "QuadRenderer", "sprite": "frame", "size": [1.6, 0.4])", {0, 0.2});

    const Bitmap shot = Shot();
    EXPECT_TRUE(Shows(shot.at(25, 70), 255, 0, 0));
    EXPECT_TRUE(Shows(shot.at(65, 70), 0, 255, 0));
}

TEST_F(RenderingTest, LargeLayersKeepTheirColoursTintedOrNotInEveryFrame) {
    Service<Screen>().Resize(1440, 720);
    AddPicture("sky", R"(width="200" height="200")", R"(<rect width="200" height="200" fill="#4080c0"/>)");
    Show(R"("kind": "SpriteRenderer", "sprite": "sky")", {-1, 0});
    Show(R"("kind": "SpriteRenderer", "sprite": "sky", "color": "#ff8080")", {1, 0});
    // The software renderer takes its quick path only from the second frame on.
    Shot();
    const Bitmap shot = Shot();
    EXPECT_TRUE(Shows(shot.at(100, 100), 64, 128, 192));
    // The tint multiplies each channel: 128 and 192 times 128/255 give 64 and 96, while red is
    // multiplied by 1 and stays 64.
    EXPECT_TRUE(Shows(shot.at(1300, 100), 64, 64, 96));
}

TEST_F(RenderingTest, AFrameThatOverflowsTheAtlasIsStillDrawnWhole) {
    Service<Screen>().Resize(1440, 720);
    constexpr int COUNT = 50;
    for (int i = 0; i < COUNT; ++i) {
        AddPicture(fmt::format("card{}", i), R"(width="100" height="100" data-pivot="0 0")",
                   fmt::format(R"svg(<rect width="100" height="100" fill="rgb({},0,0)"/>)svg", i * 5));
    }
    for (int i = 0; i < COUNT; ++i) {
        // Each card starts 20 pixels right of the one before and is 396 pixels wide, so the next
        // card covers all but a strip of 20 pixels. The middle of that strip, at i * 20 + 10,
        // shows whether card i was drawn, and in its turn.
        const auto card = Show(fmt::format(R"("kind": "SpriteRenderer", "sprite": "card{}")", i), {i / 36.0f - 1, 0});
        card->transform().setLocalScale(Vec3(0.55f));
    }
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap shot = Shot();
        for (int i = 0; i < COUNT; ++i)
            ASSERT_TRUE(Shows(shot.at(i * 20 + 10, 400), i * 5, 0, 0)) << i;
    }
}

TEST_F(RenderingTest, AShaderReadsItsOwnMaterialThenTheGlobalValues) {
    AddContent("art/paint.frag", "uniform float _R, _G; void main() { gl_FragColor = vec4(_R, _G, 0.0, 1.0); }");
    AddContent("art/paint.material.json", R"({"kind": "Material", "shader": "paint", "values": {"_R": 1}})");
    GlobalShaderValues().SetFloat("_R", 0.5f);
    GlobalShaderValues().SetFloat("_G", 1);
    const char* quad = R"("kind": "QuadRenderer", "material": "paint")";
    // Changes the material of this one renderer; the other quad must keep the 1 from the file. The
    // global 0.5 for _R must show in neither, while _G has no value but the global one.
    Show(quad, {-0.5, 0})->GetComponent<Renderer>()->material()->SetFloat("_R", 0);
    Show(quad, {0.5, 0});

    const Bitmap shot = Shot();
    EXPECT_TRUE(Shows(shot.at(50, 50), 0, 255, 0));
    EXPECT_TRUE(Shows(shot.at(150, 50), 255, 255, 0));
}

TEST_F(RenderingTest, AShaderSeesTheWholeSquareOfAPictureThatSharesATexture) {
    AddPicture("corner", R"(width="40" height="40" data-pivot="0 0")",
               R"(<rect x="20" width="20" height="20" fill="#f00"/>)");
    // Where the picture is clear, green shows how far across it the pixel is.
    AddContent("art/across.frag", R"(void main() {
        vec4 picture = texture2D(_MainTex, v_Uv);
        gl_FragColor = picture.a > 0.5 ? picture : vec4(0.0, v_Uv.x, 0.0, 1.0);
    })");
    AddContent("art/across.material.json", R"({"kind": "Material", "shader": "across"})");
    Show(R"("kind": "SpriteRenderer", "sprite": "corner", "material": "across")");
    Show(R"("kind": "SpriteRenderer", "sprite": "corner", "material": "across")", {-0.5, -0.5});

    const Bitmap shot = Shot();
    EXPECT_TRUE(Shows(shot.at(130, 80), 255, 0, 0));
    // This pixel is 10 of 40 across the picture, and a quarter of 255 is 64. Coordinates of the
    // shared texture would give another green.
    EXPECT_TRUE(Shows(shot.at(110, 60), 0, 64, 0));
    EXPECT_TRUE(Shows(shot.at(80, 10), 0, 191, 0));
    host().DrawFrame();
    // DrawFrame returns the number of draws, so the two sprites went out as one.
    EXPECT_EQ(host().DrawFrame(), 1) << "both are in the atlas, and share the material";
}

TEST_F(RenderingTest, ALargePictureNewToALaterFrameShowsLateUnlessTheFrameWaitsForIt) {
    Service<Screen>().Resize(1440, 720);
    for (const char* name : {"poster", "banner"})
        AddPicture(name, R"(width="600" height="600")", R"(<rect width="600" height="600" fill="#f00"/>)");
    // Past the first frames of the scene, which always wait.
    for (int frame = 0; frame < 8; ++frame)
        host().DrawFrame();

    Show(R"("kind": "SpriteRenderer", "sprite": "poster")", {-1, 0});
    // Nothing is drawn yet, as the poster is still being prepared. The waiting frame below then
    // shows both pictures.
    EXPECT_EQ(host().DrawFrame(), 0);
    Show(R"("kind": "SpriteRenderer", "sprite": "banner")", {1, 0});
    EXPECT_EQ(host().DrawFrame(/*waitsForPictures*/ true), 2) << "each has a texture of its own";
}

TEST_F(RenderingTest, DamagedFilesAreReportedOnceAndStopNothing) {
    AddContent("art/empty.png", "not a picture");
    AddContent("art/broken.frag", "void main() { nonsense }");
    EXPECT_THROW(Service<AssetStore>().Load<Sprite>("empty"), ContentError);

    Show(R"("kind": "QuadRenderer", "material": {"shader": "broken"})");
    // The first of two shots, so that an error reported in every frame would be found twice in the
    // list below.
    Shot();
    EXPECT_TRUE(Shows(Shot().at(100, 50), 255, 255, 255));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(RenderingTest, ANarrowScreenKeepsTheWholeWidthInView) {
    Service<Screen>().Resize(400, 300);
    Camera::main()->transform().setPosition({3, 0, 0});
    // The view stays 2 units wide, which at 400 by 300 makes it 1.5 units high. With the camera at
    // x = 3, the upper right corner is at (3 + 1, 0.75).
    const Vec2 corner = Camera::main()->worldToScreen().Inverse().Point({400, 300});
    EXPECT_LT(glm::distance(corner, Vec2(4, 0.75)), 0.001);
}

} // namespace
} // namespace Engine
