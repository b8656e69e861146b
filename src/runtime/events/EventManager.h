#pragma once

#include <map>

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "foundation/Singleton.h"

namespace QuilloTools {

using EventArgs = std::vector<Value>;

/// The named event bus. Names have a group prefix: "Battle/OnComboChanged", "Game/Pause".
///
///     EventManager::instance().Listen("Battle/OnFail", this, [this](const EventArgs&) { Hide(); });
///     EventManager::instance().Invoke("Battle/OnComboChanged", {combo});
class EventManager : public Singleton<EventManager> {
public:
    using EventCallFunc = std::function<void(const EventArgs&)>;
    using Actions = std::map<std::string, EventCallFunc, std::less<>>;

    /// The handlers of one name.
    struct EventTrigger {
        using Handlers = Signal<const EventTrigger&, const Value&, const EventArgs&>;
        /// Takes the sender, its receiver and the arguments.
        using TriggerHandler = Handlers::Listener;

        void Play(const EventArgs& args) const { trigger.Raise(*this, receiver, args); }
        /// Only when `wanted` is none or this trigger's receiver.
        void Play(const Value& wanted, const EventArgs& args) const;

        std::string uid;
        Value receiver;
        Handlers trigger;
    };

    struct EventParam {
        EventArgs paramList;
    };

    /// The trigger of that name, made on first use; it keeps its first receiver. From then on it shadows a predefined
    /// action of the same name, even while it has no handlers.
    Ref<EventTrigger> RegEvent(std::string_view uid, Value receiver = {});
    /// Removes the trigger and gives it; none when there is none.
    Ref<EventTrigger> UnregEvent(std::string_view uid);
    /// Adds a handler to `RegEvent(uid)->trigger`. It is dropped when `owner`, which may be none, is destroyed.
    ListenerId Listen(std::string_view uid, Handle<const Object> owner, EventCallFunc handler);

    /// Calls the trigger's handlers or, without a trigger, the predefined action. An unknown name does nothing.
    /// A handler's exception ends the raise and reaches the caller.
    void Invoke(std::string_view uid, const EventArgs& args = {});
    /// Reaches triggers only.
    void InvokeReceiver(std::string_view uid, const Value& receiver, const EventArgs& args = {});

    /// The predefined actions, which the application supplies.
    Actions events;
    /// Tells tools of every raise, before its handlers run.
    Signal<std::string_view, const EventArgs&> onInvoked;

private:
    Ref<EventTrigger> FindTrigger(std::string_view uid) const;

    std::map<std::string, Ref<EventTrigger>, std::less<>> m_EventTriggers;
};

} // namespace QuilloTools
