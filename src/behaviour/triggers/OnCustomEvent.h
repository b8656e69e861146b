#pragma once

#include "behaviour/Event.h"

namespace QuilloTools::Events {

/// Fires each time a named event is raised on the bus, from entering on, whether or not its object is active.
class OnCustomEvent : public Event {
public:
    static void Describe(TypeBuilder<OnCustomEvent>& type);

    std::string eventType;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    bool m_IsListening = false;
};

} // namespace QuilloTools::Events
