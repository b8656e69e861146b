#pragma once

#include <span>

#include "progress/rules/Condition.h"

namespace GameLogic {

/// After a play that meets `isDo`, `value` is compared with the target of the first tier that is missing.
struct AchievementRow {
    int number;
    Condition isDo;
    Measure value;
    bool (*compare)(int value, int target);
    std::vector<int> targets;
};

/// In the order of testing, which is the order that the player is told of them.
std::span<const AchievementRow> PlayAchievements();
/// These look at no play.
std::span<const AchievementRow> CollectionAchievements();

} // namespace GameLogic
