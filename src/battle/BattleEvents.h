#pragma once

#include "runtime/events/EventManager.h"

namespace GameLogic {

/// The short way to the event bus, on which the rules announce everything that the HUD shows.
inline void Announce(std::string_view event, const EventArgs& args = {}) {
    EventManager::instance().Invoke(event, args);
}

} // namespace GameLogic
