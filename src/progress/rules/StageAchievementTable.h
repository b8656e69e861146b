#pragma once

#include <span>

#include "progress/rules/Condition.h"

namespace GameLogic {

struct StageGoal {
    StageGoal(Condition isDone, int target = 1) : isDone(std::move(isDone)), target(target) {}

    Condition isDone;
    int target; ///< How many victories must meet it, in a row or not.
};

/// The achievements of one chart. Their places in `goals` are the numbers in their uids.
struct StageAchievementRow {
    std::string musicUid;
    DifficultyNumber difficulty;
    std::vector<StageGoal> goals;
};

/// A song added under one of these uids takes on its goals, so its charts should be written to fit them.
std::span<const StageAchievementRow> StageAchievementTable();

} // namespace GameLogic
