#pragma once

#include <span>

#include "progress/rules/Condition.h"

namespace GameLogic {

/// What completes a task once its streak is long enough.
struct TaskGoal {
    /// What a play contributes to the streak.
    Measure targetValue;
    /// Given the latest play and the sum over the streak, which includes that play.
    std::function<bool(const PlaySummary& play, int sum)> isMet;
};

struct TaskRow {
    std::string uid;
    int passTarget; ///< The length of the streak.
    int level;      ///< The lowest level of chart that counts.
    TaskGoal goal;
};

/// In the order of evaluation.
std::span<const TaskRow> TaskTable();
/// The task of that uid, or none when the game has no such task.
const TaskRow* FindTask(std::string_view uid);

} // namespace GameLogic
