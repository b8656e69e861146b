#pragma once

#include "foundation/data/SavedShapes.h"

namespace GameLogic {

/// Says what the progress code reads in each saved record and in the keys that it adds to the player data: notices,
/// items, the rewards of the last level-up, opened songs, best scores, failures, task streaks and the counters of
/// per-stage achievements. Call it before the store is made.
void DescribeSavedRecords(SavedShapes& shapes);

} // namespace GameLogic
