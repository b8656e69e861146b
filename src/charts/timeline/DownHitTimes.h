#pragma once

#include <span>
#include <vector>

#include "charts/notes/MusicData.h"

namespace GameLogic {

/// The music times, ascending and in hundredths, at which the auto-player comes down early, so that it can jump afresh
/// for an air item or over a ground block that its last jump would not reach.
std::vector<float> PlanDownHits(std::span<const MusicData> notes);

} // namespace GameLogic
