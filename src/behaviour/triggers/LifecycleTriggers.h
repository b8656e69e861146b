#pragma once

#include "behaviour/Event.h"

// The triggers that fire at a moment of their component's life.

namespace QuilloTools::Events {

/// Fires when created, without being entered: its actions run unprepared.
class OnAwake : public Event {
protected:
    void OnCreated() override { Execute(); }
};

class OnStart : public Event {
protected:
    void OnStarted() override { Execute(); }
};

class OnActivate : public Event {
protected:
    void OnEnabled() override { Execute(); }
};

class OnDeactivate : public Event {
protected:
    void OnDisabled() override { Execute(); }
};

class OnUpdate : public Event {
protected:
    void Update() override { Execute(); }
};

/// Fires once, as it is entered and before its actions are.
class OnPreWarm : public Event {
protected:
    void OnEnter() override { Execute(); }
};

/// Fires when destroyed, if it was ever created. It does not exit its tree, which it has only just started.
class OnDestroyEvent : public Event {
protected:
    void OnDestroyed() override;
};

class OnDestroy : public OnDestroyEvent {};

} // namespace QuilloTools::Events
