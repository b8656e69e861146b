/*
 * Feeds touches and key presses to the engine's input and runs frames after each one so that the
 * scene can respond. Objects are put under one canvas and found again by name, and gestures aim at
 * the middle of their boxes.
 */
#include "support/PointerTest.h"

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {

using Kind = TouchEvent::Kind;

PointerTest::PointerTest() {
    Spawn(R"({"name": "Camera", "position": [3, 1], "components": [{"kind": "Camera"}]})");
    m_Canvas = Spawn(R"({"name": "Canvas", "rect": {},
        "components": [{"kind": "Canvas"}, {"kind": "CanvasScaler"}, {"kind": "EventSystem"}]})");
}

Handle<GameObject> PointerTest::Show(std::string_view json) {
    const Handle<GameObject> object = Spawn(json);
    object->SetParent(m_Canvas);
    RunFrames();
    return object;
}

Handle<GameObject> PointerTest::Named(std::string_view name) {
    return World::Find("Canvas")->FindDescendant(name);
}

Rect PointerTest::BoxOf(std::string_view name) {
    const Rect box = ScreenSpace::BoxOf(*Named(name));
    return Rect::Between(glm::round(box.min()), glm::round(box.max()));
}

void PointerTest::Finger(Kind kind, Vec2 place) {
    Service<Input>().PushTouch({kind, 0, place});
    RunFrames(kind == Kind::Move ? 1 : 3);
}

void PointerTest::Tap(std::string_view name) {
    // Measured once, so the finger lifts where it went down even if the press moves the object.
    const Vec2 middle = BoxOf(name).center();
    Finger(Kind::Down, middle);
    Finger(Kind::Up, middle);
}

Vec2 PointerTest::DragAndHold(std::string_view name, Vec2 distance) {
    const Vec2 start = BoxOf(name).center();
    Finger(Kind::Down, start);
    // Goes in tenths of the way: a distance of (50, 0) moves the finger by 5 each frame, and the
    // last step lands on the place returned.
    for (float step = 1; step <= 10; ++step)
        Finger(Kind::Move, start + distance * step / 10.0f);
    return start + distance;
}

void PointerTest::TapKey(Key key) {
    for (const bool isDown : {true, false}) {
        Service<Input>().PushKey(key, isDown, 0);
        RunFrames(3);
    }
}

} // namespace Engine
