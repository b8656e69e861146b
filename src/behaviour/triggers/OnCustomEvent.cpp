#include "behaviour/triggers/OnCustomEvent.h"

#include "engine/core/TypeBuilder.h"
#include "runtime/events/EventManager.h"

namespace QuilloTools::Events {

void OnCustomEvent::Describe(TypeBuilder<OnCustomEvent>& type) {
    type.Field("eventType", &OnCustomEvent::eventType);
}

void OnCustomEvent::OnEnter() {
    EventManager::instance().Listen(eventType, this, [this](const EventArgs&) { Execute(); });
    m_IsListening = true;
}

void OnCustomEvent::OnExit() {
    // Asking for the name registers it, which would hide a predefined action on behalf of one who never listened.
    if (std::exchange(m_IsListening, false))
        EventManager::instance().RegEvent(eventType)->trigger.RemoveAllOf(this);
}

} // namespace QuilloTools::Events
