/*
 * Finds out which components of an object handle a pointer event and calls them. DeliveryTo is the
 * one place that decides this, both for sending an event and for the search up the parents, so the
 * two agree on what counts as a handler. Sending stays on one object; a caller that wants the
 * event to rise looks for the handler first.
 */
#include "engine/ui/events/PointerEvent.h"

#include <algorithm>

#include "engine/ui/events/EventTrigger.h"

namespace Engine {
namespace {

/// Empty when the component has nothing to do with the type.
using Delivery = std::function<void(const PointerEvent&)>;

// Casts across from the component to the interface, which need not be related to Component. The
// result holds a bare pointer, so it must not outlive the component.
template <class Handler>
Delivery Through(Component& component, void (Handler::*handle)(const PointerEvent&)) {
    auto* handler = dynamic_cast<Handler*>(&component);
    return handler ? Delivery(std::bind_front(handle, handler)) : nullptr;
}

Delivery DeliveryTo(Component& component, PointerEventType type) {
    if (!component.isActiveAndEnabled())
        return nullptr;
    // A trigger answers by its entries alone: without one for this type it is no handler, and the
    // search can pass on to the parent.
    if (const auto* trigger = dynamic_cast<EventTrigger*>(&component)) {
        const EventTrigger::Entry* entry = trigger->FindEntry(type);
        return entry ? Delivery(std::bind_front(&EventTrigger::Entry::Raise, entry)) : nullptr;
    }
    switch (type) {
        case PointerEventType::Enter:
            return Through(component, &IPointerHoverHandler::OnPointerEnter);
        case PointerEventType::Exit:
            return Through(component, &IPointerHoverHandler::OnPointerExit);
        case PointerEventType::Down:
            return Through(component, &IPointerDownHandler::OnPointerDown);
        case PointerEventType::Up:
            return Through(component, &IPointerUpHandler::OnPointerUp);
        case PointerEventType::Click:
            return Through(component, &IPointerClickHandler::OnPointerClick);
        case PointerEventType::BeginDrag:
            return Through(component, &IDragHandler::OnBeginDrag);
        case PointerEventType::Drag:
            return Through(component, &IDragHandler::OnDrag);
        case PointerEventType::EndDrag:
            return Through(component, &IDragHandler::OnEndDrag);
        case PointerEventType::Scroll:
            return Through(component, &IScrollHandler::OnScroll);
    }
    return nullptr;
}

bool Handles(const GameObject& object, PointerEventType type) {
    return std::ranges::any_of(object.components(),
                               [&](const Ref<Component>& component) { return bool(DeliveryTo(*component, type)); });
}

} // namespace

void SendPointerEvent(const Handle<GameObject>& object, PointerEventType type, const PointerEvent& event) {
    if (!object)
        return;
    // Walks a copy, since a handler may add or remove components. Each delivery is looked up just
    // before its call, so a component that an earlier handler disabled is skipped, and each call
    // is guarded by itself so that one failure does not silence the rest.
    for (const Ref<Component>& component : std::vector(object->components())) {
        if (const Delivery deliver = DeliveryTo(*component, type))
            Guarded(component->name(), [&] { deliver(event); });
    }
}

Handle<GameObject> FindPointerHandler(const Handle<GameObject>& object, std::initializer_list<PointerEventType> types) {
    for (GameObject* level = object.get(); level; level = level->parent()) {
        if (std::ranges::any_of(types, [&](PointerEventType type) { return Handles(*level, type); }))
            return level;
    }
    return nullptr;
}

} // namespace Engine
