#pragma once

#include <span>
#include <variant>

#include "engine/core/Decimal.h"
#include "engine/core/Signal.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// A slot's tick, or the id of the touch trigger that is being relayed.
using TriggerArg = std::variant<Decimal, unsigned>;
using TriggerArgs = std::span<const TriggerArg>;

/// The handlers of one numbered trigger. They are given the id that it was fired with.
struct EventTrigger {
    void RaiseEvent(unsigned triggerId, TriggerArgs args);
    void RaiseEvent(unsigned triggerId, Decimal tick);

    unsigned id = 0;
    Signal<unsigned, TriggerArgs> Trigger;
    Signal<unsigned, Decimal> TriggerDecimal;
};

/// The nine numbered triggers (see GameGlobal) through which the battle's timed and touch events travel.
/// Firing is synchronous, and does nothing for an id that has no trigger.
namespace GTrigger {

/// An id that has a trigger already is logged, and gives that trigger with its handlers.
Ref<EventTrigger> RegEvent(unsigned eventIndex);
void UnRegEvent(unsigned eventIndex);
/// Registers the id afresh, with no handlers.
Ref<EventTrigger> Renew(unsigned eventIndex);
/// Empties the registry. The last step trigger stays reachable until its id is registered again.
void ClearEvent();

/// The step trigger gets the tick through `TriggerDecimal`, every other as its only argument.
void FireEvent(unsigned eventIndex, Decimal tick);
void FireEvent(unsigned eventIndex, TriggerArgs args = {});

} // namespace GTrigger
} // namespace GameLogic
