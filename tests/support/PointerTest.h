#pragma once

#include "engine/core/Maths.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "support/EngineTest.h"

namespace Engine {

/// An engine with a camera and a canvas, worked by a finger and by keys. One unit of the canvas is a pixel.
class PointerTest : public EngineTest {
protected:
    PointerTest();

    /// Puts an object, written as in a content file, on the canvas, and runs a frame.
    Handle<GameObject> Show(std::string_view json);

    static Handle<GameObject> Named(std::string_view name);
    template <class T>
    static T& The(std::string_view name) {
        return *Named(name)->GetComponent<T>();
    }
    static Rect BoxOf(std::string_view name);

    /// Each of these runs frames until the game has seen it.
    void Finger(TouchEvent::Kind kind, Vec2 place);
    void Tap(std::string_view name);
    /// From the object's middle, in ten frames; the finger stays down at the place returned.
    Vec2 DragAndHold(std::string_view name, Vec2 distance);
    void TapKey(Key key);

    Handle<GameObject> m_Canvas;
};

} // namespace Engine
