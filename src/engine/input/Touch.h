#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Maths.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, the mouse with its button down, or a key that stands in for a finger.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};      ///< Pixels from the lower left corner of the screen.
    Vec2 deltaPosition{0, 0}; ///< Since the touch was last seen.
    bool isFromKey = false;   ///< Such a touch plays notes and must never press a control.

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What a host reports of a finger.
struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    int fingerId = 0; ///< Hosts use 0 and up; the ids below belong to keys.
    Vec2 position{0, 0};
    Milliseconds stamp = 0; ///< When it happened.
};

} // namespace Engine
