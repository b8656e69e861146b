/*
 * Lists the goals of single charts, found by the uid of the song and the difficulty. Short helper
 * functions build the conditions, partly on top of those in Conditions, so that a row reads as a
 * list of requirements. A bare condition turns into a StageGoal that one victory fulfils, and
 * Times wraps a condition that several victories must meet. The code here only describes the
 * goals: it keeps no progress and tests no play itself.
 */
#include "progress/rules/StageAchievementTable.h"

namespace GameLogic {

namespace {

using Play = PlaySummary;
using namespace Conditions;

// A pointer to the member function is enough, because std::function calls it on the play that it
// is given. The condition itself does not ask whether the play was won.
Condition FullCombo() {
    return &Play::isFullCombo;
}

// The bound is inclusive: Score(50000) passes at exactly 50000. Score(180001) in the MASTER row of
// "0-16" therefore turns down a score of 180000, which Score(180000) in "0-20" accepts.
Condition Score(int least) {
    return AtLeast(&Play::score, least);
}

// A lower bound, unlike Breaks: Hurt(20) passes when hurtMiss is 20 or more and fails at 19. The
// MASTER row of "0-8" asks for this and for Breaks(5), but as separate goals, so one play need not
// meet both.
Condition Hurt(int least) {
    return AtLeast(&Play::hurtMiss, least);
}

/// No more combo breaks than this.
Condition Breaks(int most) {
    // An upper bound, which AtLeast cannot express, so it has a lambda of its own. Breaks(5)
    // passes with 0 to 5 misses and fails with 6.
    return [=](const Play& play) { return play.miss <= most; };
}

/// On every note with one of these chart values. Two rows have "OH" with a letter, which matches no note.
Condition Perfect(std::initializer_list<std::string> values) {
    // The values are copied into a vector that the lambda owns. The array behind an
    // initializer_list ends with the expression that made it, while the condition stays in the
    // static table, so capturing the list itself would leave it pointing at strings that are gone.
    return [values = std::vector(values)](const Play& play) { return play.isAllPerfect(values); };
}

StageGoal Times(int victories, Condition condition) {
    // The braces call the constructor of StageGoal, which takes the condition first and the number
    // second, the reverse of the order here. Times(3, Grade(GRADE_A)) gives a goal with a target
    // of 3; a condition written without Times gets the default target of 1.
    return {std::move(condition), victories};
}

} // namespace

// clang-format off
std::span<const StageAchievementRow> StageAchievementTable() {
    // The order inside a row's goals matters, as it numbers them: putting a goal in front of
    // another, or swapping two, makes an existing uid stand for a different goal. In the HARD row
    // of "0-1", Score(50000) is the first goal and Breaks(5) the second. EASY rows have one goal,
    // HARD rows two and MASTER rows three. Songs "0-0" and "0-2" to "0-7" have no MASTER row, so
    // code that looks up a chart must expect to find none.
    static const StageAchievementRow rows[] = {
        {"0-0",  EASY,   {Combo(80)}},
        {"0-0",  HARD,   {Times(3, Grade(GRADE_A)),     Perfect({"01", "02", "03"})}},
        {"0-1",  EASY,   {FullCombo()}},
        {"0-1",  HARD,   {Score(50000),                 Breaks(5)}},
        {"0-1",  MASTER, {Combo(150),                   Perfect({"0F"}),              Perfect({"0A", "0B"})}},
        {"0-2",  EASY,   {Times(2, Grade(GRADE_S))}},
        {"0-2",  HARD,   {Fevers(2),                    Breaks(5)}},
        {"0-3",  EASY,   {Score(35000)}},
        {"0-3",  HARD,   {Times(3, Grade(GRADE_A)),     Perfect({"11", "12"})}},
        {"0-4",  EASY,   {Combo(80)}},
        {"0-4",  HARD,   {Perfect({"0F"}),              Score(100000)}},
        {"0-5",  EASY,   {Breaks(5)}},
        {"0-5",  HARD,   {Fevers(2),                    Combo(150)}},
        {"0-6",  EASY,   {Score(55000)}},
        {"0-6",  HARD,   {Times(2, Grade(GRADE_S)),     Perfect({"0A", "0B"})}},
        {"0-7",  EASY,   {FullCombo()}},
        {"0-7",  HARD,   {Breaks(5),                    Perfect({"21"})}},
        {"0-8",  EASY,   {Score(65000)}},
        {"0-8",  HARD,   {Combo(200),                   Fevers(4)}},
        {"0-8",  MASTER, {Breaks(5),                    Hurt(20),                     Perfect({"0A", "0B"})}},
        {"0-9",  EASY,   {Combo(100)}},
        {"0-9",  HARD,   {Score(100000),                Perfect({"0A", "0B"})}},
        {"0-9",  MASTER, {Perfect({"0H", "18"}),        Breaks(5),                    Perfect({"13", "14", "15"})}},
        {"0-10", EASY,   {Fevers(2)}},
        {"0-10", HARD,   {Times(2, Grade(GRADE_S)),     Perfect({"21"})}},
        {"0-10", MASTER, {Perfect({"0H", "18"}),        Score(110000),                Perfect({"01", "02", "03"})}},
        {"0-11", EASY,   {Perfect({"0A", "0B"})}},
        {"0-11", HARD,   {Combo(200),                   Perfect({"0F"})}},
        {"0-11", MASTER, {Times(3, Grade(GRADE_A)),     Breaks(5),                    Perfect({"13", "14", "15"})}},
        {"0-12", EASY,   {Perfect({"0E"})}},
        {"0-12", HARD,   {Perfect({"23"}),              Breaks(5)}},
        {"0-12", MASTER, {Combo(350),                   Perfect({"21"}),              Hurt(20)}},
        {"0-13", EASY,   {FullCombo()}},
        {"0-13", HARD,   {Score(75000),                 Perfect({"0A", "0B"})}},
        {"0-13", MASTER, {Times(2, Grade(GRADE_S)),     Perfect({"0H", "18"}),        Perfect({"0C", "0D"})}},
        {"0-14", EASY,   {Breaks(5)}},
        {"0-14", HARD,   {Fevers(4),                    Combo(200)}},
        {"0-14", MASTER, {Score(170000),                Times(2, Grade(GRADE_S)),     Perfect({"01", "02"})}},
        {"0-15", EASY,   {Perfect({"0A", "0B"})}},
        {"0-15", HARD,   {Score(110000),                Times(2, Grade(GRADE_S))}},
        {"0-15", MASTER, {Fevers(6),                    Breaks(5),                    Perfect({"21"})}},
        {"0-16", EASY,   {FullCombo()}},
        {"0-16", HARD,   {Combo(300),                   Perfect({"0A", "0B"})}},
        {"0-16", MASTER, {Times(3, Grade(GRADE_A)),     Score(180001),                Perfect({"13", "14", "15"})}},
        {"0-17", EASY,   {Times(3, Grade(GRADE_A))}},
        {"0-17", HARD,   {Perfect({"0H", "18"}),        Breaks(5)}},
        {"0-17", MASTER, {Fevers(6),                    Perfect({"21"}),              FullCombo()}},
        {"0-18", EASY,   {Score(70000)}},
        {"0-18", HARD,   {Fevers(5),                    FullCombo()}},
        {"0-18", MASTER, {Breaks(10),                   Perfect({"0C", "0D"}),        Perfect({"13", "14", "15"})}},
        {"0-19", EASY,   {Perfect({"21"})}},
        {"0-19", HARD,   {Breaks(10),                   Perfect({"0A", "0B"})}},
        {"0-19", MASTER, {Fevers(6),                    Combo(400),                   Perfect({"0C", "0D"})}},
        {"0-20", EASY,   {Fevers(2)}},
        {"0-20", HARD,   {Perfect({"21"}),              Times(2, Grade(GRADE_S))}},
        {"0-20", MASTER, {Score(180000),                Perfect({"OH", "18"}),        Perfect({"0A", "0B"})}},
        {"0-21", EASY,   {Score(90000)}},
        {"0-21", HARD,   {Combo(250),                   Perfect({"01", "02", "03"})}},
        {"0-21", MASTER, {Perfect({"0H", "18"}),        Breaks(10),                   Perfect({"0C", "0D"})}},
        {"0-22", EASY,   {Perfect({"0C", "0D"})}},
        {"0-22", HARD,   {Fevers(5),                    Breaks(5)}},
        {"0-22", MASTER, {Combo(300),                   Perfect({"21"}),              Times(2, Grade(GRADE_S))}},
        {"0-23", EASY,   {Combo(150)}},
        {"0-23", HARD,   {Times(3, Grade(GRADE_A)),     Fevers(5)}},
        {"0-23", MASTER, {Breaks(10),                   Score(280000),                Perfect({"0C", "0D"})}},
        {"0-24", EASY,   {Breaks(5)}},
        {"0-24", HARD,   {Perfect({"11", "12"}),        Fevers(5)}},
        {"0-24", MASTER, {Combo(400),                   Perfect({"11", "12"}),        Perfect({"0C", "0D"})}},
        {"0-25", EASY,   {Perfect({"0A", "0B"})}},
        {"0-25", HARD,   {Score(140000),                Breaks(5)}},
        {"0-25", MASTER, {Perfect({"0H", "18"}),        Combo(500),                   Perfect({"01", "02", "03"})}},
        {"0-26", EASY,   {Times(2, Grade(GRADE_S))}},
        {"0-26", HARD,   {Fevers(6),                    Combo(400)}},
        {"0-26", MASTER, {Score(340000),                Perfect({"OH", "18"}),        Perfect({"0C", "0D"})}},
        {"0-27", EASY,   {Times(3, Grade(GRADE_A))}},
        {"0-27", HARD,   {Breaks(5),                    Perfect({"0H", "18"})}},
        {"0-27", MASTER, {Score(200000),                Perfect({"0F"}),              Perfect({"21"})}},
        {"0-28", EASY,   {Perfect({"0E"})}},
        {"0-28", HARD,   {Times(2, Grade(GRADE_S)),     Perfect({"0C", "0D"})}},
        {"0-28", MASTER, {Combo(500),                   Perfect({"0H", "18"}),        Breaks(5)}},
        {"0-29", EASY,   {Perfect({"0A", "0B"})}},
        {"0-29", HARD,   {Combo(200),                   Times(3, Grade(GRADE_A))}},
        {"0-29", MASTER, {Breaks(10),                   Score(150000),                Perfect({"0F"})}},
    };
    // The rows are static: they are built on the first call, and later calls return the same ones.
    // The span, and pointers to rows taken from it, stay valid after the call.
    return rows;
}
// clang-format on

} // namespace GameLogic
