/*
 * Checks where the UI layout puts boxes and what ends up being drawn, for objects described in
 * JSON. Each test builds a tree with Show, then compares boxes from BoxOf, or the quads that a
 * FrameComposer made, with numbers worked out by hand. The y of a box grows upwards from the
 * bottom of the screen.
 */
#include "engine/core/Service.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "support/PointerTest.h"

namespace Engine {
namespace {

using LayoutTest = PointerTest;

TEST_F(LayoutTest, TheCanvasCoversEveryScreenAndAlwaysHoldsTheReferenceSize) {
    Show(R"({"name": "All", "rect": {}})");
    const std::pair<Vec2, Vec2> cases[] = {
        {{1920, 1080}, {1280, 720}}, {{1024, 768}, {1280, 960}}, {{2340, 1080}, {1560, 720}}};
    // The canvas scales by the smaller of the ratios to 1280x720. For 1024x768 that is 1024 / 1280
    // = 0.8, so its height is 768 / 0.8 = 960.
    for (const auto& [screen, canvas] : cases) {
        Service<Screen>().Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        RunFrames();
        EXPECT_EQ(glm::round(m_Canvas->rectTransform()->size()), canvas);
        EXPECT_EQ(BoxOf("All"), Rect::Between({0, 0}, screen));
    }
}

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    const std::pair<const char*, Rect> thirdChildByLayout[] = {
        {R"("RowLayout", "spacing": 10, "padding": [5, 0, 0, 20])", {125, 240, 50, 40}},
        {R"("RowLayout", "childAlignment": "MiddleRight")", {350, 130, 50, 40}},
        {R"("ColumnLayout", "childControlWidth": true, "childForceExpandWidth": true, "childForceExpandHeight": true)",
         {0, 60, 400, 40}},
        {R"("GridLayout", "cellSize": [150, 100], "spacing": 20, "childAlignment": "UpperCenter")", {40, 80, 150, 100}},
    };
    // Hidden comes first but must take no slot. Row: x is 5 + 2 * (50 + 10) = 125, y is 300 - 20 -
    // 40 = 240. Grid: two cells fill a row 320 wide, so the third opens the second row at x (400 -
    // 320) / 2 = 40, y 300 - 100 - 20 - 100 = 80.
    for (const auto& [layout, expected] : thirdChildByLayout) {
        const Handle<GameObject> group = Show(std::string(R"({"rect": {"anchor": "bottom-left", "size": [400, 300]},
            "children": [{"name": "Hidden", "active": false}, {"for": 3, "name": "Child${n}", "rect": {"size": [50, 40]}}],
            "components": [{"kind": )") + layout +
                                              "}]}");
        EXPECT_EQ(BoxOf("Child3"), expected) << layout;
        // The next round reuses the names, so this group has to be gone before BoxOf looks up
        // Child3 again.
        group->DestroyNow();
    }
}

TEST_F(LayoutTest, ABubbleGrowsAroundItsWrappedTextInOneFrame) {
    Show(R"({"name": "Bubble", "rect": {"size": [200, 0]}, "components": [{"kind": "SizeFitter", "vertical": true},
        {"kind": "ColumnLayout", "padding": 10, "childControlWidth": true, "childControlHeight": true}],
        "children": [{"name": "Line", "components": [{"kind": "Text", "text": "Hello"}]}]})");
    // The padding adds 10 above and below: 60 leaves 40 for the text, and 100 leaves 80 once it
    // wraps.
    EXPECT_EQ(BoxOf("Bubble").height, 60);
    The<Text>("Line").setText("Lanterns all over");
    RunFrames();
    EXPECT_EQ(BoxOf("Bubble").height, 100);
}

TEST_F(LayoutTest, DrawsInTreeOrderFadedByGroupsAndClippedByMasks) {
    Show(R"({"rect": {"size": 200}, "components": [{"kind": "Image"}, {"kind": "CanvasGroup", "alpha": 0.5}],
      "children": [
        {"name": "Front", "components": [{"kind": "Canvas", "sortingOrder": 1}, {"kind": "Image", "color": [1, 1, 1, 0.25]}]},
        {"name": "Mask", "components": [{"kind": "RectMask"}, {"kind": "CanvasGroup", "alpha": 0.5}], "children": [
          {"name": "Inside", "components": [{"kind": "Image"}]},
          {"name": "Outside", "rect": {"size": 50, "position": [200, 0]}, "components": [{"kind": "Image"}]}]}]})");
    DrawList list;
    FrameComposer().Compose(list, {1280, 720});

    std::vector<float> alphas;
    for (const DrawQuad& quad : list.quads())
        alphas.push_back(quad.paint.color.a);
    // Front is first in the tree, but its sorting order draws it last, at 0.5 * 0.25 = 0.125.
    // Inside has 0.5 * 0.5 = 0.25, and Outside adds no quad.
    EXPECT_THAT(alphas, testing::ElementsAre(0.5f, 0.25f, 0.125f));
    EXPECT_FALSE(ScreenSpace::IsShown(*Named("Outside")));
}

} // namespace
} // namespace Engine
