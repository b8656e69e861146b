#pragma once

namespace GameLogic {

/// Puts each saved choice of "Account" that the player can't make (a courier or an elfin that is not there or not
/// owned, an album, a song or a difficulty that is not there) back to one that the player has, with a warning for
/// each. Run once the saves are read.
void KeepSelectionOffered();

} // namespace GameLogic
