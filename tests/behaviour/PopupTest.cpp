/*
 * Plays scripts of touches, clicks, waits and raised events against a staged subject whose panels
 * are its children, then checks which panels show and how many popups are stacked. Look does both
 * steps, so an expectation such as "BtnCancel A 1" reads as mask behind, panel A in front, one
 * entry. The stack is read through the static Popup::popups(), and staging an empty scene is
 * expected to bring it back to zero.
 */
#include "behaviour/actions/Popup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/Nice.h"
#include "runtime/events/EventManager.h"
#include "support/BehaviourGameTest.h"

namespace QuilloTools {
namespace {

using Actions::Popup;

/// The subject opens A; the events "Test/B" and "Test/C" open B and C. Closing C forgets the others.
class PopupTest : public GameLogic::BehaviourGameTest {
protected:
    void SetUp() override {
        Stage(
            R"({"Popup": "A", "shutButtons": ["Close"], "shutClip": "sfx_popup_close"})",
            R"({"kind": "OnCustomEvent", "eventType": "Test/B", "do": [{"Popup": "B"}]},
                 {"kind": "OnCustomEvent", "eventType": "Test/C", "do": [{"Popup": "C", "shutLastPnl": true}]})",
            R"({"name": "A", "active": false, "rect": {"size": 300, "position": [0, 20]}, "components": [{"kind": "Image"}],
                  "children": [{"name": "Close", "rect": {"size": 50}, "components": [{"kind": "Button"}]}]},
                 {"for": ["B", "C"], "name": "${it}", "active": false, "rect": {"size": 200}})");
    }

    /// The active children of the subject, back to front, and the depth of the stack.
    std::string Look(std::string_view script) {
        Play(script);
        std::string seen;
        for (const Ref<GameObject>& child : Named("Subject")->children())
            seen += child->activeSelf() ? child->name() + " " : "";
        return seen + std::to_string(Popup::popups().size());
    }

    // The tap lands near a screen corner, away from the centred panels, so it hits the full-screen
    // BtnCancel behind them.
    const std::string TAP_MASK = "touch 0 down 30 30\nwait 0.03\ntouch 0 up\nwait 0.03\n";
};

TEST_F(PopupTest, OpensOverItsMaskAndIsPutBackWhenClosed) {
    // The second raise comes while A is still opening and must not stack it again.
    EXPECT_EQ(Look("raise Test/Run\nwait 0.1\nraise Test/Run\nwait 1"), "BtnCancel A 1");
    EXPECT_EQ(The<RectTransform>("BtnCancel").size(), Vec2(1280, 720));
    EXPECT_FLOAT_EQ(The<Image>("BtnCancel").alpha(), 0.7f);
    EXPECT_EQ(Look(TAP_MASK + "wait 0.5"), "0");
    EXPECT_EQ(The<Transform>("A").localPosition().y, 20);
    EXPECT_EQ(The<CanvasGroup>("A").alpha(), 1);

    // Reopening 0.1 s into the closing must still end fully opaque, not at a half-faded alpha.
    EXPECT_EQ(Look("raise Test/Run\nwait 1\nclick Close\nwait 0.1\nraise Test/Run\nwait 1"), "BtnCancel A 1");
    EXPECT_EQ(The<CanvasGroup>("A").alpha(), 1);

    // A is hidden behind the popup's back here, so its entry is still stacked; raising again shows
    // it without a second entry.
    Named("A")->SetActive(false);
    EXPECT_EQ(Look("raise Test/Run\nwait 1"), "BtnCancel A 1");
}

TEST_F(PopupTest, ACoveredPopupComesBackOnceUnlessItIsForgotten) {
    EXPECT_EQ(Look("raise Test/Run\nwait 1\nraise Test/B\nraise Test/B\nwait 1"), "BtnCancel B 2");
    // Two quick taps close only B; A returns and stays.
    EXPECT_EQ(Look(TAP_MASK + TAP_MASK + "wait 1"), "BtnCancel A 1");
    EXPECT_EQ(Look("click Close\nwait 1"), "0");

    // The depth is 3 while C is open, yet one tap empties the stack.
    EXPECT_EQ(Look("raise Test/Run\nraise Test/B\nraise Test/C\nwait 1"), "BtnCancel C 3");
    EXPECT_EQ(Look(TAP_MASK + "wait 1"), "0");
}

TEST_F(PopupTest, UnloadingASceneLeavesNothingRunning) {
    Stage("");
    const std::size_t triggers = Nice::instance().events.size();
    Stage(R"({"Loop": [{"SetFunction": "Test/Beat"}, {"Wait": 0.1}]},
             {"SetText": ".", "datas": [500], "duration": 9}, {"Popup": "A"}, {"Popup": "B", "outTime": 9})",
          R"({"kind": "Text"})", R"({"for": ["A", "B"], "name": "${it}", "active": false})");
    int beats = 0;
    EventManager::instance().Listen("Test/Beat", nullptr, [&](const EventArgs&) { ++beats; });
    Fire();
    Play("wait 0.1");
    EXPECT_GT(beats, 0);

    Stage("");
    beats = 0;
    // Ten seconds outlast both the 9 s text and the 9 s outTime.
    EXPECT_EQ(Look("wait 10"), "0");
    EXPECT_EQ(beats, 0);
    EXPECT_EQ(Nice::instance().events.size(), triggers);
}

} // namespace
} // namespace QuilloTools
