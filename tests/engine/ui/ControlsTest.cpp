/*
 * Works the controls as a player would, with fingers, keys, the mouse and its wheel, and checks
 * what they report and where their parts end up. Each test spawns its controls from JSON on a
 * canvas of 1280 by 720, whose middle is (640, 360). Listeners write into one list, which a test
 * takes and empties between steps. Positions are measured from the lower left corner.
 */
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "support/PointerTest.h"

namespace Engine {
namespace {

using Kind = TouchEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public PointerTest {
protected:
    // The listener keeps its own copy of the name, since it is called long after this returns.
    void Watch(std::string name) {
        The<Button>(name).onClick.Add([this, name] { m_Heard.push_back(name); });
    }
    std::vector<std::string> TakeHeard() { return std::exchange(m_Heard, {}); }

    // The icon has no button of its own and lies within Play, so a press on it has to rise to its
    // parent. The group around both lets a test shut off the whole panel.
    void ShowPlayButton() {
        Show(R"({"name": "Panel", "rect": {}, "components": [{"kind": "CanvasGroup"}], "children": [
            {"name": "Play", "rect": {"size": [200, 80]},
             "components": [{"kind": "Button"}, {"kind": "KeyShortcut", "keys": ["Submit"]}],
             "children": [{"name": "Icon", "components": [{"kind": "Image"}]}]}]})");
        Watch("Play");
    }

    std::vector<std::string> m_Heard;
};

TEST_F(ControlsTest, AClickRisesToTheButtonUnlessThePressEndsElsewhereOrIsAKey) {
    ShowPlayButton();
    Tap("Icon");
    EXPECT_THAT(TakeHeard(), ElementsAre("Play"));
    EXPECT_EQ(EventSystem::current()->selected(), Named("Play"));

    // The button reaches 40 above its middle, so a finger let go 100 above it is outside.
    Finger(Kind::Up, DragAndHold("Play", {0, 100}));
    // The key makes a finger in the middle of the screen, right over the button, and still must
    // not click it.
    Service<Input>().BindKeyToTouch(Key::J, {0.5f, 0.5f});
    TapKey(Key::J);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(ControlsTest, NeitherFingerNorKeyWorksAButtonThatIsShutOffOrCovered) {
    ShowPlayButton();
    // Before the panel in the tree, and in front of it by its sorting order.
    Show(R"({"name": "Cover", "active": false, "rect": {},
        "components": [{"kind": "Canvas", "sortingOrder": 1}, {"kind": "Image", "color": "#00000000"}]})")
        ->setSiblingIndex(0);
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"button", [](bool isOn) { The<Button>("Play").setInteractable(!isOn); }},
        {"group", [](bool isOn) { The<CanvasGroup>("Panel").setInteractable(!isOn); }},
        {"raycasts", [](bool isOn) { The<CanvasGroup>("Panel").setBlocksRaycasts(!isOn); }},
        {"cover", [](bool isOn) { Named("Cover")->SetActive(isOn); }},
        {"lock", [this](bool isOn) { m_Canvas->GetComponent<EventSystem>()->setEnabled(!isOn); }},
    };
    // Each obstacle is set and then taken away. With it the tap and the key are both silent, and
    // without it both are heard, which shows that the obstacle was the cause and leaves the way
    // clear for the next. The cover blocks although it is fully transparent.
    for (const auto& [name, setObstacle] : obstacles) {
        for (const bool isOn : {true, false}) {
            setObstacle(isOn);
            Tap("Play");
            TapKey(Key::Return);
            EXPECT_EQ(TakeHeard().size(), isOn ? 0u : 2u) << name;
        }
    }
}

TEST_F(ControlsTest, APressDoesNotSurviveTheTouchLock) {
    ShowPlayButton();
    Finger(Kind::Down, {640, 360});
    // Shutting the event system off forgets the press, so the finger's release over the same
    // button is no click.
    m_Canvas->GetComponent<EventSystem>()->setEnabled(false);
    m_Canvas->GetComponent<EventSystem>()->setEnabled(true);
    Finger(Kind::Up, {640, 360});
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(ControlsTest, OneKeyPressClosesOnlyTheFrontPanel) {
    Show(R"({"rect": {}, "children": [{"for": ["Back", "Close"], "name": "${it}", "rect": {"size": 100},
        "components": [{"kind": "Button"}, {"kind": "KeyShortcut", "keys": ["Cancel"]}]}]})");
    Watch("Close");
    Watch("Back");
    // Close hides itself while the key press is still being handled. Back is then uncovered in the
    // same frame, and must not take that press as well.
    The<Button>("Close").onClick.Add([] { Named("Close")->SetActive(false); });
    // So that it updates after the button that covers it.
    Named("Back")->SetActive(false);
    Named("Back")->SetActive(true);

    TapKey(Key::Escape);
    EXPECT_THAT(TakeHeard(), ElementsAre("Close"));
    TapKey(Key::Escape);
    EXPECT_THAT(TakeHeard(), ElementsAre("Back"));
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Show(R"({"rect": {}, "components": [{"kind": "ToggleGroup"}, {"kind": "RowLayout"}], "children": [
        {"for": ["A", "B"], "name": "${it}", "rect": {"size": 100},
         "components": [{"kind": "Toggle", "whenOn": "Mark${it}"}], "children": [{"name": "Mark${it}"}]}]})");
    for (const std::string name : {"A", "B"})
        The<Toggle>(name).onValueChanged.Add([=, this](bool isOn) { m_Heard.push_back(name + (isOn ? "+" : "-")); });

    The<Toggle>("A").setIsOn(true);
    Tap("B");
    // A second tap cannot switch the toggle off, as the group would be left with none. It stays on
    // and reports that again, hence the second "B+".
    Tap("B");
    EXPECT_THAT(TakeHeard(), ElementsAre("A+", "A-", "B+", "B+"));
    EXPECT_FALSE(Named("MarkA")->activeSelf());
    EXPECT_TRUE(Named("MarkB")->activeSelf());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsBounds) {
    Show(R"({"name": "Slider", "rect": {"size": [400, 40]}, "components": [{"kind": "Slider", "minValue": -10,
        "maxValue": 10, "wholeNumbers": true, "fill": "Fill", "handle": "Knob"}],
        "children": [{"name": "Fill"}, {"name": "Knob", "rect": {"size": 40}}]})");
    // The slider runs from 440 to 840, and the finger ends at 744, which is 0.76 of the way or
    // 5.2. Rounded to 5 that is 0.75, so the fill is 300 wide and the knob stands at 740, not
    // under the finger.
    DragAndHold("Slider", {104, 0});
    EXPECT_EQ(The<Slider>("Slider").value(), 5);
    EXPECT_EQ(BoxOf("Fill"), (Rect{440, 340, 300, 40}));
    EXPECT_EQ(BoxOf("Knob").center(), Vec2(740, 360));

    // The finger is far off the slider by now but still holds it, and the value stops at the lower
    // bound.
    Finger(Kind::Move, {0, 0});
    EXPECT_EQ(The<Slider>("Slider").value(), -10);
}

// Adds a list longer than its viewport, with a scrollbar beside it, for tests that measure how far
// the first row has moved.
class ScrollRectTest : public ControlsTest {
protected:
    /// Ten rows of 100 behind a viewport of 300, whose top is at 510.
    ScrollRectTest() {
        Show(R"({"rect": {}, "children": [
          {"name": "List", "rect": {"size": 300},
           "components": [{"kind": "RectMask"}, {"kind": "ScrollRect", "verticalScrollbar": "Bar"}],
           "children": [{"name": "Rows", "rect": {"anchor": "stretch-top"},
             "components": [{"kind": "ColumnLayout"}, {"kind": "SizeFitter", "vertical": true}],
             "children": [{"for": 10, "name": "Row${i}", "rect": {"size": [300, 100]},
                           "components": [{"kind": "Button"}]}]}]},
          {"name": "Bar", "rect": {"size": [20, 300], "position": [200, 0]},
           "components": [{"kind": "Scrollbar", "direction": "BottomToTop", "handle": "Grip"}],
           "children": [{"name": "Grip"}]}]})");
        // The rows get their places in a frame, so one has to run before a test measures or taps
        // them.
        RunFrames();
    }

    // Zero at rest, positive once the rows have moved up, and negative when they are pulled down
    // past their beginning.
    static float Scrolled() { return BoxOf("Row0").max().y - 510; }
};

TEST_F(ScrollRectTest, ADragScrollsInsteadOfClickingAndMaskedRowsCannotBeHit) {
    Watch("Row1");
    Watch("Row4");
    Tap("Row1");
    // Row4 lies between 10 and 110, below the viewport's lower edge at 210, so the mask keeps the
    // tap from it.
    Tap("Row4");
    const Vec2 finger = DragAndHold("Row1", {0, 120});
    const float atRelease = Scrolled();
    Finger(Kind::Up, finger);
    RunFor(4);
    EXPECT_THAT(TakeHeard(), ElementsAre("Row1"));
    // The rows follow the finger but for a small part of the way, so the distance is not exactly
    // 120.
    EXPECT_NEAR(atRelease, 120, 15);
    EXPECT_GT(Scrolled(), atRelease + 100) << "a fling coasts";
    EXPECT_EQ(The<ScrollRect>("List").velocity(), Vec2(0));
}

TEST_F(ScrollRectTest, ResistsBeyondItsEndAndSpringsBack) {
    const Vec2 finger = DragAndHold("List", {0, -200});
    // At the beginning of the list there is nothing further to show, so the rows give way by about
    // half the pull at most.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-110)));
    Finger(Kind::Up, finger);
    RunFor(1.5);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, FollowsTheWheelAndItsScrollbar) {
    Service<Input>().PushMouseMove(Vec2(640, 360));
    Service<Input>().PushWheel({0, -2});
    RunFrames(2);
    // Each of the two notches moves the list by 80.
    EXPECT_EQ(Scrolled(), 160);
    // The grip is 300/1000 of the bar, or 90 long, which leaves it 210 to travel. Scrolled by 160
    // of 700 it has gone down 48, from a top of 510 to 462, so its lower edge is at 372.
    EXPECT_EQ(BoxOf("Grip"), (Rect{830, 372, 20, 90}));

    DragAndHold("Grip", {0, -300});
    // The pull is longer than the grip can travel, so the list stops at its end: 1000 of rows less
    // the 300 in view.
    EXPECT_EQ(Scrolled(), 700);
    EXPECT_NEAR(The<ScrollRect>("List").verticalNormalizedPosition(), 0, 1e-4);
}

} // namespace
} // namespace Engine
