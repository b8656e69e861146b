#pragma once

namespace GameLogic {

/// Registers the components, assets and state behaviours of this folder.
void RegisterBattleTypes();

} // namespace GameLogic
