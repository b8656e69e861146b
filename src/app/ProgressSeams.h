#pragma once

#include "battle/BattleSeams.h"

namespace GameLogic {

/// Answers what the battle asks of player progress.
BattleSeams::Progress MakeProgressSeams();

} // namespace GameLogic
