/*
 * Shows a tab group with previous and next buttons and checks that tab, page and lamp change
 * together. A button turns a toggle on, the toggle's OnToggleOn trigger picks the page with the
 * same index, and the lamp follows Tab3.
 */
#include "engine/ui/controls/Toggle.h"
#include "support/BehaviourTest.h"

namespace QuilloTools {
namespace {

using ToggleComponentsTest = BehaviourTest;

TEST_F(ToggleComponentsTest, ButtonsTurnThePagesOfTheTabsThatAreShown) {
    const struct {
        bool isLoop;
        std::string_view pages;
    } cases[] = {{true, "DACD"}, {false, "ACDC"}};
    // Tab1 is inactive, so B is skipped. Starting on A, looping gives Back to D, On to A, On to C,
    // On to D. Without looping, Back stays on A, then On gives C and D, and Back returns to C.
    for (const auto& [isLoop, pages] : cases) {
        const Handle<GameObject> panel = Show(fmt::format(R"({{"rect": {{}}, "components": [
              {{"kind": "ButtonToggle", "group": "Tabs", "btnPre": "Back", "btnNext": "On", "isLoop": {}}},
              {{"kind": "SetToggleGroup", "parent": "Tabs", "group": "Tabs"}},
              {{"kind": "Components.ToggleGameObjectActivation", "object": "Lamp", "toggle": "Tab3"}}],
            "children": [
              {{"name": "Back", "rect": {{"size": 50, "position": [-200, 0]}}, "components": [{{"kind": "Button"}}]}},
              {{"name": "On", "rect": {{"size": 50, "position": [200, 0]}}, "components": [{{"kind": "Button"}}]}},
              {{"name": "Lamp"}},
              {{"name": "Pages", "children": [{{"for": ["A", "B", "C", "D"], "name": "${{it}}"}}]}},
              {{"name": "Tabs", "rect": {{"size": 50}}, "components": [{{"kind": "ToggleGroup"}}], "children": [
                {{"for": [true, false, true, true], "name": "Tab${{i}}", "active": "${{it}}", "components": [
                  {{"kind": "Toggle"}},
                  {{"kind": "OnToggleOn", "do": [{{"TapGroup": "Pages", "activeIndex": "${{i}}"}}]}}]}}]}}]}})",
                                                          isLoop));
        RunFor(0.1);
        std::string shown;
        for (const char* button : {"Back", "On", "On", isLoop ? "On" : "Back"}) {
            Tap(button);
            // The sibling index counts inactive tabs too, so index 2 is C although B is hidden.
            shown += "ABCD"[The<ToggleGroup>("Tabs").FirstToggleOn()->gameObject().siblingIndex()];
            EXPECT_TRUE(Named(shown.substr(shown.size() - 1))->activeSelf());
            EXPECT_EQ(Named("Lamp")->activeSelf(), shown.back() == 'D');
        }
        EXPECT_EQ(shown, pages);
        panel->DestroyNow();
    }
}

} // namespace
} // namespace QuilloTools
