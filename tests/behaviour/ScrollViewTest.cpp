/*
 * Builds real scroll lists from JSON and checks where their items come to rest, how large they are
 * drawn and what a rebuild leaves behind. ShowList creates the panel, lets its OnStart trigger run
 * the ScrollView action and hands back that action, which the tests then scroll, drag or execute
 * again. Positions are read from the "Content" object that the action makes under "Space".
 */
#include "behaviour/scrolling/ScrollView.h"

#include "engine/ui/controls/ScrollRect.h"
#include "support/BehaviourTest.h"

namespace QuilloTools {
namespace {

using Actions::ScrollView;

class ScrollViewTest : public BehaviourTest {
protected:
    /// Items of 100 in a space of 300 in the middle of the screen, with room to bring the end ones to the middle.
    ScrollView& ShowList(int count, std::string_view source) {
        // The former panel must go at once, because the tests find "Content", "Space" and "Next"
        // by name.
        if (m_Panel)
            m_Panel->DestroyNow();
        m_Panel = Show(fmt::format(R"({{"rect": {{}}, "children": [
            {{"for": {}, "name": "Item${{i}}", "rect": {{"size": 100, "position": [0, 300]}}}},
            {{"name": "Next", "rect": {{"size": 50, "position": [400, 0]}}, "components": [{{"kind": "Button"}}]}},
            {{"name": "Space", "rect": {{"size": [300, 100]}}, "components": [{{"kind": "OnStart", "do": [
              {{"ScrollView": {{"object": "."}}, {}, "padding": [100, 100, 0, 0], "isAlign": true,
               "scaleRate": [0.5, 1], "scaleRange": 200, "btnSwitchRightDown": "Next"}}]}}]}}]}})",
                                   count, source));
        // The action runs from OnStart, so the list exists only after some frames.
        RunFor(1);
        return *The<Events::Event>("Space").GetPlayables<ScrollView>().at(0);
    }

    ScrollView& ShowCopies(int count) { return ShowList(1, fmt::format(R"("prefab": "Item0", "count": {})", count)); }

    static Vec3 ScaleOf(int item) { return Named("Content")->GetChild(item)->transform().localScale(); }
    // An item's position is relative to Content, so both offsets are added; the sum is 0 when the
    // item is centred.
    static float DistanceFromMiddle(int item) {
        return Named("Content")->transform().localPosition().x +
               Named("Content")->GetChild(item)->transform().localPosition().x;
    }

    Handle<GameObject> m_Panel;
};

TEST_F(ScrollViewTest, ScrollsToAnItemWhetherTheCountIsOddOrEven) {
    for (const int count : {4, 5}) {
        ScrollView& list = ShowCopies(count);
        for (const auto& [item, seconds] : {std::pair(3, 0.0f), std::pair(1, 0.2f)}) {
            EXPECT_EQ(list.ScrollToIdx(item, seconds).isPlaying(), seconds > 0);
            RunFor(0.5);
            EXPECT_NEAR(DistanceFromMiddle(item), 0, 0.01) << count;
            EXPECT_EQ(list.index, item);
            EXPECT_NEAR(ScaleOf(item).x, 1, 1e-3);
            // A neighbour lies 100 from the middle, half of scaleRange 200, so its scale is
            // halfway between 1 and 0.5.
            EXPECT_NEAR(ScaleOf(item - 1).x, 0.75, 1e-3);
        }
    }
}

TEST_F(ScrollViewTest, AFlingComesToRestOnAnItemAndReportsThoseItPasses) {
    ScrollView& list = ShowCopies(20);
    std::vector<int> passed;
    list.onIndexChanged.Add([&](int index) { passed.push_back(index); });
    // The drag is an argument, so it is finished before the finger goes up.
    Finger(TouchEvent::Kind::Up, DragAndHold("Space", {-70, 0}));
    RunFor(3);
    EXPECT_THAT(passed, testing::ElementsAre(1, 2));
    EXPECT_NEAR(DistanceFromMiddle(list.index), 0, 0.01);
}

TEST_F(ScrollViewTest, ARebuildLeavesOneListWithItsSceneItemsAndOneHandlerOnAPageButton) {
    ScrollView& list = ShowList(3, R"("contentType": "SceneObjects", "sceneObjects": ["Item0", "Item1", "Item2"])");
    // With the run from OnStart this makes three builds, and the scene items must outlive the
    // lists that held them.
    list.Execute();
    list.Execute();
    RunFor(1);
    ASSERT_EQ(Named("Space")->childCount(), 1);
    EXPECT_EQ(Named("Content")->childCount(), 3);
    EXPECT_EQ(Named("Space")->GetComponents<ScrollRect>().size(), 1u);

    // One tap must move one item; a handler left by each build would carry the list further.
    Tap("Next");
    RunFor(0.1);
    EXPECT_NEAR(DistanceFromMiddle(1), 0, 0.01);
}

TEST_F(ScrollViewTest, AListWithoutPaddingStartsWithItsFirstItemInTheCorner) {
    for (const char* direction : {"Horizontal", "Vertical"}) {
        const Handle<GameObject> panel =
            Show(fmt::format(R"({{"rect": {{}}, "children": [
            {{"name": "Item", "rect": {{"size": 100}}}},
            {{"name": "Space", "rect": {{"size": {}}}, "components": [{{"kind": "OnStart", "do": [
              {{"ScrollView": {{"object": "."}}, "prefab": "Item", "count": 9, "direction": "{}"}}]}}]}}]}})",
                             direction[0] == 'H' ? "[300, 100]" : "[100, 300]", direction));
        RunFor(direction[0] == 'H' ? 1 : 0.02);
        // The left and top edges must coincide, as y grows upwards.
        EXPECT_EQ(BoxOf("Content").x, BoxOf("Space").x) << direction;
        EXPECT_EQ(BoxOf("Content").max().y, BoxOf("Space").max().y) << direction;
        panel->DestroyNow();
    }
}

} // namespace
} // namespace QuilloTools
