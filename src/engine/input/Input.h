#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/TouchQueue.h"

namespace Engine {

/// Touches, keys, named buttons and axes. Use `Service<Input>()`.
///
/// Fixed steps and frames each get their own view of the touches, and in both every touch shows as began, then held,
/// then ended. A fixed step sees a press at the moment it happened (see `Clock`); keys change once a frame.
class Input {
public:
    /// Oldest first. On a desktop the mouse is a touch while its button is down.
    const std::vector<Touch>& touches() const;
    int touchCount() const { return static_cast<int>(touches().size()); }

    /// None on a touch screen, and while the mouse is outside the window.
    std::optional<Vec2> mousePosition() const { return m_MousePosition; }
    /// Notches that the wheel turned before this frame; away from the player is up.
    Vec2 scrollDelta() const { return m_ScrollDelta; }

    bool IsHeld(Key key) const { return m_Held[static_cast<int>(key)]; }
    /// In this frame.
    bool WasPressed(Key key) const { return m_Changed[static_cast<int>(key)] && IsHeld(key); }
    bool WasReleased(Key key) const { return m_Changed[static_cast<int>(key)] && !IsHeld(key); }
    /// Whether any key went down or up in this frame.
    bool WasAnyKeyChanged() const { return m_Changed.any(); }

    /// The buttons are "Cancel" (Escape), "Submit" (both Enter keys), "Left", "Right", "Up" and "Down" (the arrows and
    /// W, A, S, D), and every other key under its own name. An unknown name throws MissingKeyError.
    bool IsButtonHeld(std::string_view name) const;
    bool WasButtonPressed(std::string_view name) const;
    bool WasButtonReleased(std::string_view name) const;

    /// "Horizontal" or "Vertical": -1, 0 or 1, right and up being positive.
    float GetAxisRaw(std::string_view name) const;

    /// Makes a key a finger as well. `place` is a fraction of the screen, from its lower left corner.
    void BindKeyToTouch(Key key, Vec2 place) { m_KeyPlaces[static_cast<int>(key)] = place; }

    // For the host.

    void PushTouch(TouchEvent event);
    void PushKey(Key key, bool isDown, Milliseconds stamp);
    void PushMouseMove(std::optional<Vec2> position) { m_MousePosition = position; }
    void PushWheel(Vec2 notches) { m_WaitingScroll += notches; }

    // For the frame loop.

    /// Shows the frame what has happened up to `moment`.
    void BeginFrame(Milliseconds moment);
    /// The stamp of the first press or release that no fixed step has seen.
    std::optional<Milliseconds> nextPressStamp() const { return m_StepTouches.nextPressStamp(); }
    /// Shows a fixed step what has happened up to `moment`, and tells whether the last step saw something else.
    bool BeginFixedStep(Milliseconds moment);
    void EndFixedStep() { m_IsInFixedStep = false; }

private:
    struct KeyEvent {
        Key key;
        bool isDown;
    };

    bool AnyKeyOf(std::string_view button, bool (Input::*test)(Key) const) const;

    TouchQueue m_FrameTouches;
    TouchQueue m_StepTouches;
    bool m_IsInFixedStep = false;
    Milliseconds m_LastStamp = 0;

    std::optional<Vec2> m_MousePosition;
    Vec2 m_WaitingScroll{0};
    Vec2 m_ScrollDelta{0};

    std::deque<KeyEvent> m_WaitingKeys;
    std::bitset<KEY_COUNT> m_Held;
    std::bitset<KEY_COUNT> m_Changed;
    std::array<std::optional<Vec2>, KEY_COUNT> m_KeyPlaces;
};

} // namespace Engine
