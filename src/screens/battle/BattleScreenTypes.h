#pragma once

namespace GameLogic {

void RegisterBattleScreenTypes();

} // namespace GameLogic
