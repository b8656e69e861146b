#pragma once

#include "engine/scene/GameObject.h"

// A component hears of the pointer by implementing these interfaces. An event starts at the object under the pointer
// and rises through its parents to the first that handles it; there every enabled handler gets it.

namespace Engine {

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

enum class PointerButton { Primary, Secondary, Middle };

/// Places are in pixels from the lower left corner of the screen; `ScreenSpace::ToLocal` converts them.
struct PointerEvent {
    Vec2 position{0};
    /// Since the last event of this pointer; at the beginning of a drag, since the press.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel; away from the player is up.
    Vec2 scrollDelta{0};
    /// A finger counts as the primary button.
    PointerButton button = PointerButton::Primary;
    /// The nearest object under the pointer now.
    Handle<GameObject> target;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that was pressed, wherever the press ends, and also when a parent's drag takes it over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same object, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Goes to the object under the pointer and to all of its parents.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Otherwise a drag begins only after a few pixels, so that an unsteady tap is still a click.
    virtual bool dragsAtOnce() const { return false; }
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Gives the event to the enabled handlers of this one object. Their exceptions are logged.
void SendPointerEvent(const Handle<GameObject>& object, PointerEventType type, const PointerEvent& event);

/// `object` or its nearest parent that handles one of the types; none when there is none.
Handle<GameObject> FindPointerHandler(const Handle<GameObject>& object, std::initializer_list<PointerEventType> types);

} // namespace Engine
