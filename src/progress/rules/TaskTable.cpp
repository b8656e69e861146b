/*
 * Defines the tasks as rows of a uid, a streak length, a lowest chart level and a goal. A goal has
 * two halves: one gives the number that a play contributes to the streak, the other judges the
 * latest play together with the sum of those numbers. TaskManager stores the contributions and
 * calls the second half once the streak is long enough. FindTask tells whether a uid belongs to
 * the table.
 */
#include "progress/rules/TaskTable.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace GameLogic {

namespace {

using Play = PlaySummary;
using namespace Conditions;

// Lies below any level from 0 up, so the test of a play's level against the row's turns no such
// chart away.
constexpr int ANY = -1;

/// The length of the streak is all that is asked.
TaskGoal Wins() {
    // Always met when asked, so the row's number of plays decides: "1-1-1" is done after victories
    // on three different charts.
    return {[](const Play&) { return 1; }, [](const Play&, int) { return true; }};
}

/// Only the play that ends the streak is looked at.
TaskGoal Last(Condition condition) {
    // The sum is ignored, and the -1 stored for each play has no effect on the result.
    return {[](const Play&) { return -1; }, [=](const Play& play, int) { return condition(play); }};
}

// In a sum the latest play counts twice, and the descriptions say so.

TaskGoal SumAtLeast(int Play::*value, int least) {
    // For "1-3-2", hitCounts of 50 and then 65 give a sum of 115, and 115 + 65 = 180 just meets
    // the goal.
    return {value, [=](const Play& play, int sum) { return SaturatingAdd(sum, play.*value) >= least; }};
}

// A low last play helps here: for "1-8-1", misses of 6 and then 7 give 13 + 7 = 20 and pass, while
// 7 and then 8 give 23 and fail.
TaskGoal SumAtMost(int Play::*value, int most) {
    return {value, [=](const Play& play, int sum) { return SaturatingAdd(sum, play.*value) <= most; }};
}

} // namespace

// clang-format off
std::span<const TaskRow> TaskTable() {
    // The uid is also the key under which held tasks and streaks are saved. Changing one makes a
    // saved task unknown, and it is dropped at the next start.
    static const TaskRow rows[] = {
        // uid  plays level goal
        {"1-1-1", 3, ANY, Wins()},
        {"1-2-1", 1, ANY, Last(Grade(GRADE_A))},
        {"1-2-2", 2, ANY, Last(Grade(GRADE_B))},
        {"1-3-1", 1, ANY, Last(AtLeast(&Play::hitCount, 100))},
        {"1-3-2", 2, ANY, SumAtLeast(&Play::hitCount, 180)},
        {"1-4-1", 1, ANY, Last(AtLeast(&Play::perfectCount, 60))},
        {"1-4-2", 2, ANY, SumAtLeast(&Play::perfectCount, 110)},
        {"1-5-1", 1, ANY, Last(Fevers(2))},
        {"1-5-2", 2, ANY, SumAtLeast(&Play::fever, 3)},
        {"1-6-1", 1, ANY, Last(Combo(80))},
        {"1-6-2", 2, ANY, Last(Combo(60))},
        {"1-7-1", 2, ANY, SumAtLeast(&Play::blocks, 10)},
        {"1-8-1", 2, ANY, SumAtMost(&Play::miss, 20)},

        {"2-1-1", 4, 4,   Last(AtLeast(&Play::leastHpRate, 0.25f))},
        {"2-2-1", 2, 4,   Last(Grade(GRADE_S))},
        {"2-2-2", 3, 4,   Last(Grade(GRADE_A))},
        {"2-3-1", 2, 4,   SumAtLeast(&Play::hitCount, 280)},
        {"2-3-2", 3, 4,   SumAtLeast(&Play::hitCount, 400)},
        {"2-4-1", 2, 4,   SumAtLeast(&Play::perfectCount, 200)},
        {"2-4-2", 3, 4,   SumAtLeast(&Play::perfectCount, 400)},
        {"2-5-1", 2, 4,   SumAtLeast(&Play::fever, 5)},
        {"2-5-2", 3, 4,   SumAtLeast(&Play::fever, 7)},
        {"2-6-1", 2, 4,   Last(Combo(150))},
        {"2-6-2", 3, 4,   Last(Combo(120))},
        {"2-7-1", 2, 4,   SumAtLeast(&Play::blocks, 15)},
        {"2-7-2", 3, 4,   SumAtLeast(&Play::blocks, 20)},
        {"2-8-1", 2, 4,   SumAtMost(&Play::miss, 15)},
        {"2-8-2", 3, 4,   SumAtMost(&Play::miss, 25)},

        {"3-1-1", 5, 7,   Last(AtLeast(&Play::leastHpRate, 0.5f))},
        {"3-2-1", 3, 7,   Last(Grade(GRADE_S))},
        {"3-3-1", 3, 7,   SumAtLeast(&Play::hitCount, 800)},
        {"3-4-1", 3, 7,   SumAtLeast(&Play::perfectCount, 650)},
        {"3-5-1", 3, 7,   SumAtLeast(&Play::fever, 10)},
        {"3-6-1", 3, 7,   Last(Combo(300))},
        {"3-7-1", 2, 7,   SumAtLeast(&Play::blocks, 30)},
        {"3-7-2", 3, 7,   SumAtLeast(&Play::blocks, 40)},
        {"3-8-1", 2, 7,   SumAtMost(&Play::miss, 10)},
        {"3-8-2", 3, 7,   SumAtMost(&Play::miss, 20)},
    };
    return rows;
}
// clang-format on

const TaskRow* FindTask(std::string_view uid) {
    const std::span<const TaskRow> rows = TaskTable();
    const auto row = std::ranges::find(rows, uid, &TaskRow::uid);
    // Null for an unknown uid. Otherwise the pointer leads into the static table and stays valid.
    return row == rows.end() ? nullptr : &*row;
}

} // namespace GameLogic
