/*
 * Drives a carousel of cells with simulated fingers, buttons and direct calls, and checks where it
 * comes to rest and what it reports on the way. ShowCarousel builds a fresh panel on each call and
 * hooks two lists to the carousel: m_Passed takes the indexes it runs over, m_Rested those it
 * settles on. Tests move the carousel, let time pass so that it can snap, and then take what the
 * lists have gathered. Positions count in items, and a drag to the left raises them.
 */
#include "behaviour/carousel/CarouselScrollView.h"
#include "behaviour/carousel/CarouselTriggers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/variables/VariableBehaviour.h"
#include "support/BehaviourTest.h"

namespace QuilloTools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TouchEvent::Kind;

class CarouselTest : public BehaviourTest {
protected:
    /// Cells 100 apart in a view of 300, so that they follow a finger exactly. Five slots are in view.
    CarouselScrollView& ShowCarousel(std::string_view fields, std::string_view variable = "0") {
        // The old panel has to go at once, since lookups such as The<CarouselScrollView>("View")
        // go by name and a test may show several carousels in turn.
        if (m_Panel)
            m_Panel->DestroyNow();
        // Slide covers 400 and cellInterval is 0.25 of it, hence the 100 between cells. Doubled
        // braces are literal ones for fmt; the two single pairs take the cell's variable and the
        // extra fields.
        m_Panel = Show(fmt::format(R"({{"rect": {{}}, "components": [{{"kind": "CanvasGroup"}}], "children": [
            {{"for": ["Cell", "Gap"], "name": "${{it}}", "active": false, "rect": {{"size": 90}}, "components": [
              {{"kind": "VariableBehaviour", "variable": {}}},
              {{"kind": "Animator", "states": {{"Slide": {{"tracks": {{"position.x": [[0, -200], [1, 200]]}}}}}}}}]}},
            {{"name": "Previous", "rect": {{"size": 50, "position": [-400, 0]}}, "components": [{{"kind": "Button"}}]}},
            {{"name": "Next", "rect": {{"size": 50, "position": [400, 0]}}, "components": [{{"kind": "Button"}}]}},
            {{"name": "Bar", "rect": {{"size": 50, "position": [0, 200]}}, "components": [{{"kind": "Scrollbar"}}]}},
            {{"name": "View", "rect": {{"size": [300, 100]}}, "components": [{{"kind": "Image"}},
              {{"kind": "CarouselScrollView", "content": ".", "viewPort": ".", "cellPrefabs": {{"object": "../Cell"}},
               "animName": "Slide", "cellInterval": 0.25, "btnPrevious": "Previous", "btnNext": "Next",
               "processBar": "Bar", {}}},
              {{"kind": "VariableBehaviour", "variable": 0}},
              {{"kind": "OnCarouselScrollViewFinalSelectItem", "target": ".", "do": [{{"Probe": "F"}}]}}]}}]}})",
                                   variable, fields));
        CarouselScrollView& carousel = The<CarouselScrollView>("View");
        // The handlers are added while the carousel is disabled, so that they hear what it reports
        // once it is enabled again: with startIndex 1 both lists then begin with 1.
        carousel.setEnabled(false);
        carousel.PreWarm(0);
        carousel.PreWarm(1);
        carousel.onItemIndexChange.Add([this](int index) { m_Passed.push_back(index); });
        carousel.onFinalItemIndexChange.Add([this](int index) { m_Rested.push_back(index); });
        carousel.setEnabled(true);
        RunFrames(2);
        return carousel;
    }

    // Taking a list also empties it, so the next call returns just what has come in since.
    std::vector<int> TakePassed() { return std::exchange(m_Passed, {}); }
    std::vector<int> TakeRested() { return std::exchange(m_Rested, {}); }

    Handle<GameObject> m_Panel;
    std::vector<int> m_Passed;
    std::vector<int> m_Rested;
};

TEST_F(CarouselTest, FollowsADragThenSnapsAndReportsWhereItRests) {
    CarouselScrollView& carousel = ShowCarousel(R"("cellCount": 5, "startIndex": 1, "highestPos": 0.5)");
    EXPECT_THAT(TakePassed(), ElementsAre(1));
    EXPECT_THAT(TakeRested(), ElementsAre(1));

    const Vec2 finger = DragAndHold("View", {-50, 0});
    const float before = carousel.GetCell(2)->transform().localPosition().x;
    Finger(Move, finger - Vec2(100, 0));
    RunFor(0.5);
    EXPECT_NEAR(carousel.GetCell(2)->transform().localPosition().x, before - 100, 0.01);
    EXPECT_EQ(carousel.state(), CarouselScrollView::State::Dynamic);
    EXPECT_THAT(TakeRested(), IsEmpty());

    Finger(Up, finger - Vec2(100, 0));
    RunFor(0.5);
    // 150 to the left is 1.5 cells, from 1 to about 2.5, and the carousel settles on 3. It runs
    // over 2 and 3 but rests once; of the two F probes below, the first belongs to the rest at the
    // start.
    EXPECT_FLOAT_EQ(carousel.currentScrollPosition(), 3);
    EXPECT_THAT(TakePassed(), ElementsAre(2, 3));
    EXPECT_THAT(TakeRested(), ElementsAre(3));
    EXPECT_EQ(TakeNames(), "FF");
    EXPECT_EQ(The<VariableBehaviour>("View").result(), Value(3));
    EXPECT_NEAR(The<Scrollbar>("Bar").value(), 0.75, 1e-4);
    EXPECT_FALSE(carousel.GetCell(0));

    const auto cells = Named("View")->GetComponentsInChildren<CarouselScrollView::Cell>();
    EXPECT_EQ(cells.front()->GetDataIndex(), 1);
    // Cell 4 is in view too, yet 3 is the last sibling: highestPos 0.5 is the middle of the slide,
    // where the selected cell stands.
    EXPECT_EQ(cells.back()->GetDataIndex(), 3);
}

TEST_F(CarouselTest, GivesWayAtAnEndAndSpringsBack) {
    CarouselScrollView& carousel = ShowCarousel(R"("cellCount": 5)");
    const Vec2 finger = DragAndHold("View", {200, 0});
    // Without resistance 200 would mean two cells, that is -2; the end gives way by less than one.
    EXPECT_LT(carousel.currentScrollPosition(), -0.3);
    EXPECT_GT(carousel.currentScrollPosition(), -1);
    Finger(Up, finger);
    RunFor(0.5);
    EXPECT_EQ(carousel.currentScrollPosition(), 0);

    Finger(Down, BoxOf("Previous").center());
    RunFor(1);
    EXPECT_FLOAT_EQ(carousel.currentScrollPosition(), -0.1f);
    Finger(Up, BoxOf("Previous").center());
    RunFor(0.5);
    EXPECT_EQ(carousel.currentScrollPosition(), 0);
    // The single 0 is the report from the start: springing back to the item already at rest adds
    // none.
    EXPECT_THAT(TakeRested(), ElementsAre(0));
}

TEST_F(CarouselTest, StepsOnATapRunsOnAHoldAndLetsGoOfAButtonThatHides) {
    CarouselScrollView& carousel = ShowCarousel(R"("cellCount": 5, "disableButtonWhenReachBorder": true)");
    EXPECT_FALSE(Named("Previous")->activeSelf());
    Tap("Next");
    RunFor(0.5);

    const Vec2 next = BoxOf("Next").center();
    Finger(Down, next);
    RunFor(2);
    EXPECT_FALSE(Named("Next")->activeSelf());
    Finger(Up, next);

    Finger(Up, DragAndHold("View", {60, 0}));
    RunFor(0.5);
    // The hold runs past 2 and 3 without resting there. Next is already hidden when the finger
    // lifts, so the button has to let go by itself, or it would go on pushing against the drag.
    // That drag of 60 leads from 4 to about 3.4, which settles on 3.
    EXPECT_THAT(TakeRested(), ElementsAre(0, 1, 4, 3));
    EXPECT_EQ(carousel.state(), CarouselScrollView::State::Static);
}

TEST_F(CarouselTest, LoopsTheShortWayRoundUnlessAGroupForbidsIt) {
    CarouselScrollView& carousel = ShowCarousel(R"("cellCount": 6, "movementType": "Loop")");
    EXPECT_NEAR(carousel.GetCell(5)->animPos(), 0.25, 1e-4);
    carousel.UpdatePosition(4.5f);
    EXPECT_EQ(carousel.selectItemIndex(), 4);
    carousel.ScrollTo(0, 0.1f, true);
    RunFor(0.5);
    // From 4.5 the way forward to 6 is 1.5 long, the way back to 0 is 4.5. The position isn't
    // wrapped; the index is, as 6 % 6 = 0.
    EXPECT_FLOAT_EQ(carousel.currentScrollPosition(), 6);
    EXPECT_EQ(carousel.selectItemIndex(), 0);

    m_Panel->GetComponent<CanvasGroup>()->setInteractable(false);
    carousel.ScrollToNext(0);
    Finger(Up, DragAndHold("View", {-100, 0}));
    RunFor(0.5);
    EXPECT_EQ(carousel.selectItemIndex(), 0);
}

TEST_F(CarouselTest, NeverMistakesAPlaceholderForAnItem) {
    CarouselScrollView& carousel =
        ShowCarousel(R"("cellCount": 3, "minCellCount": 6, "cellPlaceholderPrefabs": {"object": "Gap"})");
    // The jumps make slots change between items and placeholders. At 3, for instance, cells 1 and
    // 2 are items and 3 to 5 are gaps.
    for (const int position : {5, 0, 3, 1}) {
        carousel.UpdatePosition(static_cast<float>(position));
        for (int i = std::max(position - 2, 0); i <= std::min(position + 2, 5); ++i)
            EXPECT_EQ(carousel.GetCell(i)->name(), i < 3 ? "Cell" : "Gap") << i;
    }
}

TEST_F(CarouselTest, SurvivesDegenerateSettings) {
    ShowCarousel(R"("cellCount": 1)");
    // With a single cell the last index is 0, so index / last index has no value and the bar has
    // to show 0.
    EXPECT_EQ(The<Scrollbar>("Bar").value(), 0);

    EXPECT_FALSE(ShowCarousel(R"("cellCount": 3, "cellInterval": 0)").GetCell(0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cellInterval")));

    CarouselScrollView& flush = ShowCarousel(R"("cellCount": 3, "cellOffset": 0)");
    Finger(Up, DragAndHold("View", {-100, 0}));
    RunFor(0.5);
    EXPECT_FLOAT_EQ(flush.currentScrollPosition(), 1);

    CarouselScrollView& nameless = ShowCarousel(R"("cellCount": 9, "highestPos": 0.5)", R"({"any": null})");
    GameObject::CreateRect("Stranger", Named("View"));
    nameless.UpdatePosition(8);
    EXPECT_FALSE(nameless.GetCell(0));
    EXPECT_TRUE(nameless.GetCell(8)->GetVisible());
    EXPECT_THAT(TakeErrors(), testing::Each("An int variable required! from gameobject Cell"));
}

} // namespace
} // namespace QuilloTools
