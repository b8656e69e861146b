#pragma once

#include <map>

#include "engine/ui/events/PointerEvent.h"

namespace Engine {

struct Touch;

/// Turns each frame's touches, mouse movement and wheel into pointer events. A scene with controls has one.
///
/// Disabling it is the touch lock: presses under way end without a click, and neither fingers nor shortcut keys reach
/// any control until it is enabled again. Touches made by keys never do.
class EventSystem : public Component {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// The one that was enabled last, while it stays enabled; otherwise none.
    static Handle<EventSystem> current();

    /// The control that was pressed last.
    const Handle<GameObject>& selected() const { return m_Selected; }
    void setSelected(Handle<GameObject> object) { m_Selected = std::move(object); }
    const Handle<GameObject>& firstSelected() const { return m_FirstSelected; }

    /// Whether a finger or the mouse is over anything that catches it.
    bool IsPointerOverObject() const;
    /// Whether there is anything for the controls in this frame: a press being followed, a turn of the wheel, or a key
    /// going down or up for the shortcuts and the focus.
    bool HasPendingEvents() const;

    /// The objects that catch a pointer at this place on the screen, nearest first.
    static std::vector<Handle<GameObject>> RaycastAll(Vec2 screenPoint);

    /// What takes a tap on the middle of `object` away from it; none when the tap would reach it.
    static Handle<GameObject> FindCover(const GameObject& object);

protected:
    void OnEnabled() override;
    void Update() override;
    void OnDisabled() override;

private:
    struct Pointer {
        PointerEvent event;
        Handle<GameObject> pressed;
        Handle<GameObject> dragged;
        bool isDragging = false;
    };

    void Follow(const Touch& touch);
    void Press(Pointer& pointer);
    void FollowMouse();
    void Hover(const PointerEvent& event);
    static void Move(Pointer& pointer, Vec2 position);
    static void Release(const Pointer& pointer, bool mayClick);

    Handle<GameObject> m_FirstSelected;
    Handle<GameObject> m_Selected;
    /// By finger. Shared, because a handler may lock the touches while its pointer is being followed.
    std::map<int, std::shared_ptr<Pointer>> m_Pointers;
    /// The object under the mouse, then its parents.
    std::vector<Handle<GameObject>> m_Hovered;
};

} // namespace Engine
