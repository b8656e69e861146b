/*
 * Follows each finger from press to release and the mouse as it hovers, and sends the matching
 * pointer events to the objects found by RaycastAll. A finger passes through Press, Move and
 * Release, and its Pointer remembers which object was pressed and which would be dragged. The
 * mouse only hovers and scrolls here. Handlers run in the middle of these steps and may disable
 * the system, so state is stored or taken out of the members before events are sent.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {
namespace {

using enum PointerEventType;

/// Of the screen's height: 10 pixels at 720.
constexpr float DRAG_THRESHOLD = 1.0f / 72;

struct CurrentEventSystem {
    Handle<EventSystem> system;
};

Handle<GameObject> NearestAt(Vec2 screenPoint) {
    const std::vector<Handle<GameObject>> hits = EventSystem::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Handle<GameObject> FindPressHandler(const Handle<GameObject>& target) {
    return FindPointerHandler(target, {Down, Up, Click});
}

bool BeginsDrag(const GameObject& dragged, const PointerEvent& event) {
    const Handle<IDragHandler> handler = dragged.GetComponent<IDragHandler>();
    // Taken from the screen's height, so the distance grows with resolution: 20 pixels at 1440.
    const float threshold = DRAG_THRESHOLD * Service<Screen>().size().y;
    return (handler && handler->dragsAtOnce()) || glm::distance(event.position, event.pressPosition) >= threshold;
}

} // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("firstSelected", &EventSystem::m_FirstSelected);
}

Handle<EventSystem> EventSystem::current() {
    const Handle<EventSystem>& system = Service<CurrentEventSystem>().system;
    // The slot keeps a system that was disabled, so its state is tested on each call. An earlier
    // system that is still enabled does not take over.
    return system && system->isActiveAndEnabled() ? system : nullptr;
}

bool EventSystem::IsPointerOverObject() const {
    const auto isOverObject = [](const auto& finger) { return bool(finger.second->event.target); };
    return !m_Hovered.empty() || std::ranges::any_of(m_Pointers, isOverObject);
}

bool EventSystem::HasPendingEvents() const {
    const Input& input = Service<Input>();
    return !m_Pointers.empty() || input.scrollDelta() != Vec2(0) || input.WasAnyKeyChanged();
}

void EventSystem::OnEnabled() {
    Service<CurrentEventSystem>().system = this;
    if (!m_Selected)
        m_Selected = m_FirstSelected;
}

void EventSystem::Update() {
    // Any handler may lock the touches.
    const auto isCurrent = [this] { return current().get() == this; };
    // Iterates over a copy, so that a handler which changes the list can't upset the loop. The
    // test before each touch stops the rest once the system is no longer current.
    for (const Touch& touch : std::vector(Service<Input>().touches())) {
        if (!touch.isFromKey && isCurrent())
            Follow(touch);
    }
    if (isCurrent())
        FollowMouse();
}

void EventSystem::OnDisabled() {
    // The map is emptied before any event goes out, so a handler finds no pointers left and none
    // can be released twice.
    for (const auto& [finger, pointer] : std::exchange(m_Pointers, {}))
        Release(*pointer, false);
    Hover({});
}

void EventSystem::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const auto pointer = std::make_shared<Pointer>();
        pointer->event.position = touch.position;
        m_Pointers[touch.fingerId] = pointer;
        Press(*pointer);
        return;
    }

    const auto found = m_Pointers.find(touch.fingerId);
    // A finger that went down while the system was disabled has no entry, and is ignored until it
    // is put down again.
    if (found == m_Pointers.end())
        return;
    const std::shared_ptr<Pointer> pointer = found->second;
    Move(*pointer, touch.position);
    // Nothing is erased when a handler in Move has disabled the system, because OnDisabled has
    // already released the pointer. The count keeps Up from being sent twice.
    if (touch.isOver() && m_Pointers.erase(touch.fingerId) > 0) {
        // Looked up again because Move returns early for a finger that stayed still, while the
        // objects below it may have changed.
        pointer->event.target = NearestAt(touch.position);
        Release(*pointer, touch.phase == TouchPhase::Ended);
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    event.target = NearestAt(event.position);
    pointer.pressed = FindPressHandler(event.target);
    pointer.dragged = FindPointerHandler(event.target, {BeginDrag, Drag, EndDrag});
    // Set before Down is sent, so a handler sees the new selection and can replace it. A press on
    // anything but a Selectable clears it.
    m_Selected = pointer.pressed && pointer.pressed->GetComponent<Selectable>() ? pointer.pressed : nullptr;
    SendPointerEvent(pointer.pressed, Down, event);
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
    PointerEvent& event = pointer.event;
    if (position == event.position)
        return;
    event.delta = position - event.position;
    event.position = position;
    event.target = NearestAt(position);

    if (!pointer.isDragging && pointer.dragged && BeginsDrag(*pointer.dragged, event)) {
        pointer.isDragging = true;
        // Includes the movement held back below the threshold: pressed at 100, moved to 104 and
        // now at 112, the first delta is 12 and not 8. The Drag sent below carries it as well.
        event.delta = position - event.pressPosition;
        // The drag begins first, so that whatever was pressed can tell that this release is no tap.
        SendPointerEvent(pointer.dragged, BeginDrag, event);
        // When another object takes the drag, the pressed one gets its Up now and is forgotten, so
        // Release can't send it a second one. If both are the same object, Up waits for the
        // release.
        if (pointer.pressed != pointer.dragged)
            SendPointerEvent(std::exchange(pointer.pressed, nullptr), Up, event);
    }
    if (pointer.isDragging)
        SendPointerEvent(pointer.dragged, Drag, event);
}

void EventSystem::Release(const Pointer& pointer, bool mayClick) {
    SendPointerEvent(pointer.pressed, Up, pointer.event);
    if (pointer.isDragging)
        SendPointerEvent(pointer.dragged, EndDrag, pointer.event);
    else if (mayClick && pointer.pressed == FindPressHandler(pointer.event.target))
        SendPointerEvent(pointer.pressed, Click, pointer.event);
}

void EventSystem::FollowMouse() {
    const Input& input = Service<Input>();
    PointerEvent event;
    if (const std::optional<Vec2> position = input.mousePosition()) {
        event.position = *position;
        event.target = NearestAt(*position);
        event.scrollDelta = input.scrollDelta();
    }
    // Called without a mouse position too: the empty target then sends Exit to whatever was
    // hovered.
    Hover(event);
    if (event.scrollDelta != Vec2(0))
        SendPointerEvent(FindPointerHandler(event.target, {Scroll}), Scroll, event);
}

void EventSystem::Hover(const PointerEvent& event) {
    std::vector<Handle<GameObject>> now;
    for (GameObject* level = event.target.get(); level; level = level->parent())
        now.push_back(level);
    // Replaced before the handlers run, so one that disables the system makes OnDisabled work from
    // the new list.
    const std::vector<Handle<GameObject>> before = std::exchange(m_Hovered, now);

    // Objects in both lists get neither event: moving between two buttons of a panel exits one and
    // enters the other, while the panel hears nothing.
    for (const Handle<GameObject>& object : before) {
        if (std::ranges::count(now, object) == 0)
            SendPointerEvent(object, Exit, event);
    }
    for (const Handle<GameObject>& object : now) {
        if (std::ranges::count(before, object) == 0)
            SendPointerEvent(object, Enter, event);
    }
}

} // namespace Engine
