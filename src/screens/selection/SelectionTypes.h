#pragma once

namespace GameLogic {

/// The stage screen and the item pickers.
void RegisterSelectionTypes();

} // namespace GameLogic
