/*
 * Routes named events to the handlers of a trigger or to a predefined action. Both raising methods
 * tell `onInvoked` first and then look the name up; only `Invoke` falls back to `events`. Triggers
 * come into being through `RegEvent`, which `Listen` also uses, and stay in the map until
 * `UnregEvent`.
 */
#include "runtime/events/EventManager.h"

namespace QuilloTools {

void EventManager::EventTrigger::Play(const Value& wanted, const EventArgs& args) const {
    if (wanted.isNone() || wanted == receiver)
        Play(args);
}

Ref<EventManager::EventTrigger> EventManager::RegEvent(std::string_view uid, Value receiver) {
    Ref<EventTrigger>& trigger = m_EventTriggers[std::string(uid)];
    if (!trigger)
        trigger = Make<EventTrigger>(EventTrigger{std::string(uid), std::move(receiver), {}});
    return trigger;
}

Ref<EventManager::EventTrigger> EventManager::UnregEvent(std::string_view uid) {
    // Takes a reference before the erase, so the trigger outlives its map entry and can be
    // returned.
    const Ref<EventTrigger> trigger = FindTrigger(uid);
    m_EventTriggers.erase(std::string(uid));
    return trigger;
}

ListenerId EventManager::Listen(std::string_view uid, Handle<const Object> owner, EventCallFunc handler) {
    return RegEvent(uid)->trigger.Add(
        std::move(owner),
        [handler = std::move(handler)](const EventTrigger&, const Value&, const EventArgs& args) { handler(args); });
}

void EventManager::Invoke(std::string_view uid, const EventArgs& args) {
    onInvoked.Raise(uid, args);
    // The local reference keeps the trigger alive while its handlers run, even if one of them
    // unregisters this name.
    if (const Ref<EventTrigger> trigger = FindTrigger(uid))
        trigger->Play(args);
    else if (const auto action = events.find(uid); action != events.end())
        action->second(args);
}

void EventManager::InvokeReceiver(std::string_view uid, const Value& receiver, const EventArgs& args) {
    onInvoked.Raise(uid, args);
    if (const Ref<EventTrigger> trigger = FindTrigger(uid))
        trigger->Play(receiver, args);
}

Ref<EventManager::EventTrigger> EventManager::FindTrigger(std::string_view uid) const {
    const auto found = m_EventTriggers.find(uid);
    return found == m_EventTriggers.end() ? nullptr : found->second;
}

} // namespace QuilloTools
