/*
 * Sends keys and touches to spawned widgets and checks the events, selection and layout that
 * follow. Objects are built from JSON, and input is pushed with the host's current time; the host
 * then has to run on before the effect can be read. The layout tests need no input, since
 * activating an object is enough to fit it. The rating dialog is checked through the alert that
 * the application holds open.
 */
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/SizeFitter.h"
#include "runtime/RuntimeTest.h"
#include "runtime/input/InputManager.h"
#include "runtime/ui/LongPressButton.h"
#include "runtime/ui/RateOurGame.h"

namespace QuilloTools {
namespace {

class WidgetTest : public RuntimeTest {
protected:
    WidgetTest() {
        MainManager::instance();
        Spawn(R"({"components": [{"kind": "EventSystem"}]})");
    }

    void Pass(Milliseconds time) { host().RunUntil(host().now() + time); }

    // Stamps the event with the current time and then lets time pass, so the key has been handled
    // when the call returns.
    void SetKey(Key key, bool isDown, Milliseconds thenPass = 50) {
        Service<Input>().PushKey(key, isDown, host().now());
        Pass(thenPass);
    }
};

TEST_F(WidgetTest, AHeldKeyIsALongPressThatEndsEvenOnAButtonSwitchedOff) {
    const Handle<GameObject> object = Spawn(R"({"rect": {}, "components": [{"kind": "Button"},
        {"kind": "LongPressButton", "longPressIncludePointerDown": false},
        {"kind": "InputKeyBinding", "buttonName": "Submit"}]})");
    const Handle<Button> button = object->GetComponent<Button>();
    int clicks = 0;
    // Empty means that onPress hasn't been called since the last reset; otherwise it holds the
    // latest value.
    std::optional<bool> isLong;
    button->onClick.Add([&] { ++clicks; });
    object->GetComponent<LongPressButton>()->onPress.Add([&](bool value) { isLong = value; });

    SetKey(Key::Return, true, 700);
    // At 700 ms the press is reported but isn't long yet; by 800 ms it is. The click counts once
    // for the whole hold.
    EXPECT_EQ(isLong, false);
    Pass(100);
    EXPECT_EQ(isLong, true);
    EXPECT_EQ(clicks, 1);

    button->setInteractable(false);
    // The key goes up while the button is switched off. If that release were lost, the press would
    // go on and fill isLong again once the button is back on.
    SetKey(Key::Return, false);
    button->setInteractable(true);
    isLong.reset();
    Pass(100);
    EXPECT_EQ(isLong, std::nullopt);
}

TEST_F(WidgetTest, AnAxisMovesTheSelectionOnceForEachPush) {
    const Handle<GameObject> row = Spawn(R"({"rect": {},
        "components": [{"kind": "ToggleGroup"}, {"kind": "InputAxisBinding", "type": "Axis", "axisName": "Horizontal"}],
        "children": [{"for": [true, false, false], "name": "Tab", "components": [{"kind": "Toggle", "isOn": "${it}"}]}]})");
    // Holding the key for 200 ms moves the selection by one toggle only. The third push finds it
    // on the last toggle, where it stays instead of wrapping round to the first.
    for (const int expected : {1, 2, 2}) {
        SetKey(Key::Right, true, 200);
        SetKey(Key::Right, false);
        EXPECT_EQ(row->GetComponent<ToggleGroup>()->FirstToggleOn()->gameObject().siblingIndex(), expected);
    }
}

TEST_F(WidgetTest, TwoFingersAreAGestureOnlyOnDifferentHalves) {
    Managers::InputManager& gestures = Managers::InputManager::instance();
    std::string seen;
    gestures.onLeftBegan.Add([&] { seen += "left "; });
    gestures.onDoubleBegan.Add([&] { seen += "double "; });
    const auto touch = [&](TouchEvent::Kind kind, int finger, float x) {
        Service<Input>().PushTouch({kind, finger, {x, 100}, host().now()});
        Pass(50);
    };

    touch(TouchEvent::Kind::Down, 0, 100);
    // Both fingers are on the left half here, so nothing is added. The finger is lifted and put
    // down at 1000, on the other half, before the double gesture begins.
    touch(TouchEvent::Kind::Down, 1, 200);
    touch(TouchEvent::Kind::Up, 1, 200);
    touch(TouchEvent::Kind::Down, 1, 1000);
    EXPECT_EQ(seen, "left double ");
}

TEST_F(WidgetTest, AListIsFittedEachTimeItIsActivated) {
    const Handle<GameObject> list =
        Spawn(R"({"rect": {"size": 50}, "children": [{"for": 4, "name": "Row"}], "components": [
        {"kind": "SizeFitter"}, {"kind": "ContentSizeFitter", "minSize": 300, "childSize": 100, "gap": 10}]})");
    EXPECT_TRUE(list->GetComponent<SizeFitter>()->enabled());
    // Four rows of 100 with three gaps of 10 need 430. That is 130 more than the minimum of 300,
    // and half of it gives -65.
    EXPECT_EQ(list->transform().position().y, -65);

    list->SetActive(false);
    list->GetChild(0)->SetActive(false);
    list->GetChild(1)->SetActive(false);
    // Fitting happens on activation, so the list is switched off while its rows change. Two rows
    // need only 210, so the minimum of 300 applies and the SizeFitter is switched off.
    list->SetActive(true);
    EXPECT_FALSE(list->GetComponent<SizeFitter>()->enabled());
    EXPECT_EQ(list->rectTransform()->size().y, 300);
}

TEST_F(WidgetTest, ALongListIsPlacedInItsParentWhereverThatIs) {
    const Handle<GameObject> area = Spawn(R"({"rect": {"position": [0, 100], "size": 300}, "scale": 0.5, "children": [
        {"name": "List", "rect": {"size": 50}, "children": [{"for": 4, "name": "Row"}], "components": [
         {"kind": "SizeFitter"}, {"kind": "ContentSizeFitter", "minSize": 300, "childSize": 100, "gap": 10}]}]})");
    const Handle<GameObject> list = area->GetChild(0);
    EXPECT_EQ(list->transform().localPosition().y, -65);
    // The local offset is scaled by the parent and added to its position: 100 - 32.5 = 67.5.
    EXPECT_EQ(list->transform().position().y, 100 - 65 * 0.5f);
}

TEST_F(WidgetTest, TheRatingDialogKeepsItsFirstTexts) {
    Application& application = Service<Application>();
    RateOurGame::Rate("https://example.com", " Like it? ", "", "Yes", "Later", "", false);
    application.AnswerAlert(1);
    RateOurGame::Rate("https://example.com", "Other", "", "Yes", "Later", "Never", false);
    ASSERT_TRUE(application.openAlert());
    EXPECT_EQ(application.openAlert()->title, "Like it?");
    // The title stays trimmed from the first call. The empty third label made no button then, and
    // "Never" doesn't add one now.
    EXPECT_EQ(application.openAlert()->buttons.size(), 2u);
}

} // namespace
} // namespace QuilloTools
