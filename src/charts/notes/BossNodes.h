#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "charts/notes/MusicData.h"

namespace GameLogic {

/// What the boss's nodes are timed by.
struct BossTiming {
    /// Seconds, by name. An action lasts as long as its first animation.
    using Durations = std::map<std::string, Decimal, std::less<>>;

    std::string scene;
    Durations actions;
    Durations animations;
    std::function<Decimal(const MusicData&)> spawnLeadOf;
};

/// The moves that a chart leaves to the game: the boss's entry and exit, and the drawing, switching and putting away of
/// its weapons. Each is timed to fit the spawning of the attacks among `records`, which are in the order of their
/// ticks. A move that can't be timed is logged and left out.
std::vector<MusicData> PlanBossNodes(std::span<const MusicData> records, std::span<const NoteConfigData> kinds,
                                     const BossTiming& boss);

} // namespace GameLogic
