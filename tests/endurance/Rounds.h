#pragma once

#include <cstdlib>

#include "engine/core/Numbers.h"

namespace GameLogic {

/// How often an endurance test repeats itself: the quick count, or what VORLAINE_ROUNDS says.
inline int Rounds(int quick) {
    const char* wanted = std::getenv("VORLAINE_ROUNDS");
    return wanted ? Engine::ParseInt(wanted) : quick;
}

} // namespace GameLogic
