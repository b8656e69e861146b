/*
 * Keeps the numbered triggers in one shared table and passes each firing on to the handlers of its
 * id. The step trigger has a second reference of its own, and firing uses that one instead of its
 * table entry. Ticks for the step id go out as plain decimals, while other ids get them wrapped in
 * an argument list.
 */
#include "charts/timeline/GTrigger.h"

#include <array>

#include "charts/GameGlobal.h"
#include "engine/core/Service.h"

namespace GameLogic {
namespace {

struct Registry {
    std::array<Ref<EventTrigger>, 9> triggers;
    Ref<EventTrigger> stepTrigger;
};

/// By value, so that a trigger survives a handler that clears the registry.
Ref<EventTrigger> TriggerOf(unsigned eventIndex) {
    const Registry& registry = Service<Registry>();
    // An id beyond the table makes `at` throw instead of reading past the array.
    return eventIndex == GameGlobal::MUSIC_STEP_EVENT ? registry.stepTrigger : registry.triggers.at(eventIndex);
}

} // namespace

void EventTrigger::RaiseEvent(unsigned triggerId, TriggerArgs args) {
    if (Trigger.empty())
        return;
    // Changes only when there are handlers to call, so an unheard firing leaves the old id.
    id = triggerId;
    Trigger.Raise(triggerId, args);
}

void EventTrigger::RaiseEvent(unsigned triggerId, Decimal tick) {
    if (TriggerDecimal.empty())
        return;
    id = triggerId;
    TriggerDecimal.Raise(triggerId, tick);
}

Ref<EventTrigger> GTrigger::RegEvent(unsigned eventIndex) {
    Registry& registry = Service<Registry>();
    Ref<EventTrigger>& trigger = registry.triggers.at(eventIndex);
    if (trigger) {
        Log::Info("Event {} already Reg.", eventIndex);
        return trigger;
    }
    trigger = Make<EventTrigger>();
    trigger->id = eventIndex;
    if (eventIndex == GameGlobal::MUSIC_STEP_EVENT)
        registry.stepTrigger = trigger;
    return trigger;
}

void GTrigger::UnRegEvent(unsigned eventIndex) {
    // Only the table entry goes: the step id can still be fired through `stepTrigger`.
    Service<Registry>().triggers.at(eventIndex) = nullptr;
}

Ref<EventTrigger> GTrigger::Renew(unsigned eventIndex) {
    // Without this, `RegEvent` would give back the existing trigger with its old handlers.
    UnRegEvent(eventIndex);
    return RegEvent(eventIndex);
}

void GTrigger::ClearEvent() {
    Service<Registry>().triggers = {};
}

void GTrigger::FireEvent(unsigned eventIndex, Decimal tick) {
    // Lives on the stack and is only viewed by the span, so a handler must not keep the arguments
    // after it returns.
    const TriggerArg argument = tick;
    if (eventIndex != GameGlobal::MUSIC_STEP_EVENT)
        FireEvent(eventIndex, TriggerArgs(&argument, 1));
    else if (const Ref<EventTrigger> trigger = TriggerOf(eventIndex))
        trigger->RaiseEvent(eventIndex, tick);
}

void GTrigger::FireEvent(unsigned eventIndex, TriggerArgs args) {
    // The step id is not diverted here: its `Trigger` handlers are raised, not those of
    // `TriggerDecimal`.
    if (const Ref<EventTrigger> trigger = TriggerOf(eventIndex))
        trigger->RaiseEvent(eventIndex, args);
}

} // namespace GameLogic
