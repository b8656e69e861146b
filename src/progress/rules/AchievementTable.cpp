/*
 * Describes the achievements as rows of data, each joining a condition, a measure, a comparison
 * and the targets of its tiers. The small functions ahead of the tables are the parts that rows
 * are put together from. Some measures read the play itself, others ask Statistics or ItemManager
 * at the moment of the test. A play therefore counts towards its own totals only if it was added
 * to Statistics before the rows are tested.
 */
#include "progress/rules/AchievementTable.h"

#include "progress/ItemManager.h"
#include "progress/Statistics.h"

namespace GameLogic {

namespace {

using Play = PlaySummary;
using Conditions::Always;
using Statistics::CountFailures;

// Cast to int so that a judgement can stand among the targets and be compared with what LastNote
// returns.
constexpr int MISS = static_cast<int>(JudgeResult::Miss);
constexpr int GREAT = static_cast<int>(JudgeResult::Great);

// When a row is tested.

bool Won(const Play& play) {
    return play.isSuccuess;
}

bool Failed(const Play& play) {
    return play.isFail();
}

bool FullCombo(const Play& play) {
    return Won(play) && play.isFullCombo();
}

bool AllPerfectButOne(const Play& play) {
    // Exactly one note may fall short: of 500 notes, 499 perfect ones pass, while 498 or 500 do
    // not.
    return FullCombo(play) && play.normalNoteTotalCount == play.perfectCount + 1;
}

Condition WonOn(DifficultyNumber difficulty) {
    // Captures by value, since the condition is kept in a static table and outlives the arguments
    // of this call.
    return [=](const Play& play) { return Won(play) && play.difficulty == difficulty; };
}

Condition WonWith(GradeNumber least) {
    return [=](const Play& play) { return Won(play) && play.evaluateNum >= least; };
}

/// On a chart of level 7 or more.
Condition Tough(Condition condition) {
    // The level is tested first, so on a chart of level 6 the inner condition is not run at all.
    return [=](const Play& play) { return play.level >= 7 && condition(play); };
}

// What it measures.

int LastNote(const Play& play) {
    return static_cast<int>(play.lastNoteResult);
}

// Takes a play only to fit the type Measure. Row 8 uses it for the failures on all charts
// together, where row 7 uses CountFailures for those on the played chart.
int AllFailures(const Play&) {
    return Statistics::CountAllFailures();
}

Measure Total(const char* key) {
    // Only the pointer is captured, so the key must live as long as the table, as a string literal
    // does. The counter is read when the row is tested, not when the table is built.
    return [=](const Play&) { return Statistics::Counter(key); };
}

// Measures different charts, so winning the same one again brings a row such as 2 no closer to its
// target. Total, by contrast, reads a counter that grows with repeated plays.
Measure Charts(const char* key) {
    return [=](const Play&) { return Statistics::CountCharts(key); };
}

Measure Owned(const char* type) {
    return [=](const Play&) { return ItemManager::instance().CountUnlocked(type); };
}

// How it compares.

bool Reaches(int value, int target) {
    return value >= target;
}

bool Equals(int value, int target) {
    // Needed where a larger value must not pass: row 6 wants a hitCount of exactly 0, and with
    // Reaches any count from 0 up would do.
    return value == target;
}

} // namespace

// clang-format off
std::span<const AchievementRow> PlayAchievements() {
    // Built on the first call and kept from then on, so the returned span stays valid. The numbers
    // identify the rows and do not follow their order. In row 1 the target 0 lets any chart of
    // level 0 or more pass; when the tier with target 4 is the first one missing, a won chart of
    // level 5 meets it, since 5 >= 4.
    static const AchievementRow rows[] = {
        { 1, Won,                     &Play::level,                Reaches, {0, 4, 7, 10}},
        { 2, WonOn(EASY),             Charts("easy_pass"),         Reaches, {10, 20, 30}},
        { 3, WonOn(HARD),             Charts("hard_pass"),         Reaches, {10, 20, 30}},
        { 4, WonOn(MASTER),           Charts("master_pass"),       Reaches, {10, 20, 30}},
        { 9, Won,                     Total("d_pass"),             Reaches, {10}},
        {10, Won,                     Total("c_pass"),             Reaches, {10}},
        {11, Won,                     Total("b_pass"),             Reaches, {10}},
        {12, Won,                     Total("a_pass"),             Reaches, {10}},
        {13, WonWith(GRADE_S),        &Play::level,                Reaches, {0, 4, 7, 10}},
        {15, FullCombo,               &Play::level,                Reaches, {0, 4, 7, 10}},
        {16, FullCombo,               Charts("full_combo_music"),  Reaches, {10, 20, 50, 80}},
        {20, Won,                     &Play::combo,                Reaches, {100, 200, 350, 500}},
        {21, Won,                     Total("note_hit_count"),     Reaches, {2000, 5000, 10000, 20000}},
        {22, Won,                     Total("boss_near_to_count"), Reaches, {20, 50, 100, 200}},
        {23, Won,                     Total("long_press_count"),   Reaches, {50, 100, 200, 500}},
        {24, Won,                     Total("block_count"),        Reaches, {200, 500, 1000, 2000}},
        {25, Won,                     Total("hide_note_count"),    Reaches, {50, 100, 250, 500}},
        {26, Won,                     Total("blood_count"),        Reaches, {50, 100, 250, 500}},
        {27, Won,                     Total("music_note_count"),   Reaches, {50, 100, 250, 500}},
        {28, Won,                     Total("long_press_hit"),     Reaches, {50, 100, 250, 500}},
        { 5, Tough(Won),              &Play::hearts,               Equals,  {0}},
        { 6, Won,                     &Play::hitCount,             Equals,  {0}},
        { 7, Failed,                  CountFailures,               Reaches, {5, 10}},
        { 8, Failed,                  AllFailures,                 Reaches, {20}},
        {14, WonWith(GRADE_SS),       &Play::level,                Reaches, {7, 10}},
        {17, Tough(Won),              &Play::miss,                 Equals,  {1}},
        {18, Tough(Failed),           LastNote,                    Equals,  {MISS}},
        {19, Tough(AllPerfectButOne), LastNote,                    Equals,  {GREAT}},
    };
    return rows;
}

std::span<const AchievementRow> CollectionAchievements() {
    // Always leaves the decision to the count alone: with 7 characters unlocked, the second target
    // of row 29 is reached and the third, 12, is not.
    static const AchievementRow rows[] = {
        {29, Always, Owned(ItemManager::character), Reaches, {2, 7, 12}},
        {30, Always, Owned(ItemManager::elfin),     Reaches, {1, 4, 8}},
        {31, Always, Owned(ItemManager::loading),   Reaches, {2, 6, 10}},
    };
    return rows;
}
// clang-format on

} // namespace GameLogic
