/*
 * Turns the summary of a finished play into changes to the data object "Achievement" and reads the
 * same object back as counts. A victory lists its chart, adds to the totals and then updates the
 * chart's own record, while a failure only raises a count kept per chart. No figure is cached
 * here: a reader goes to the data object at each call, so what it returns includes a play only
 * once Add has run for it.
 */
#include "progress/Statistics.h"

#include "engine/core/Numbers.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/LinqUtils.h"
#include "foundation/utils/StringUtils.h"
#include "progress/MessageManager.h"
#include "progress/PlaySummary.h"
#include "progress/Records.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic::Statistics {

namespace {

constexpr float MASTER_NOTICE_DELAY = 0.1f;

// Pairs a saved key with the member that feeds it. AddVictory walks the table, so a further total
// needs one more row and no other code here.
constexpr std::pair<std::string_view, int PlaySummary::*> TOTALS[] = {
    {"long_press_count", &PlaySummary::longPresses}, {"block_count", &PlaySummary::blocks},
    {"boss_near_to_count", &PlaySummary::bossHits},  {"note_hit_count", &PlaySummary::enemies},
    {"hide_note_count", &PlaySummary::hiddenNotes},  {"blood_count", &PlaySummary::hearts},
    {"music_note_count", &PlaySummary::musicItems},  {"long_press_hit", &PlaySummary::hitsWhileHolding},
};

constexpr std::pair<std::string_view, int> PASSES_BY_DIFFICULTY[] = {
    {"easy_pass", EASY}, {"hard_pass", HARD}, {"master_pass", MASTER}};

// These count victories, not charts: one chart won twice with GRADE_B adds 2 to "b_pass", while
// "hard_pass" lists it once. A grade with no row, such as GRADE_S, adds to none of them.
constexpr std::pair<std::string_view, int> PASSES_BY_GRADE[] = {
    {"d_pass", GRADE_D}, {"c_pass", GRADE_C}, {"b_pass", GRADE_B}, {"a_pass", GRADE_A}};

IData& Data() {
    return *DataManager::instance().Item("Achievement");
}

std::string ChartUid(const PlaySummary& play) {
    return fmt::format("{0}_{1}", play.musicUid, play.difficulty);
}

// Adds a chart at most once, which is what lets CountCharts take the length of the list as the
// number of different charts.
void ListChart(std::string_view key, const PlaySummary& play) {
    std::vector<std::string>& charts = Data().GetList<std::string>(key)->items;
    if (!LinqUtils::Contains(charts, ChartUid(play)))
        charts.push_back(ChartUid(play));
}

Ref<IData> RecordOfChart(std::string_view key, const PlaySummary& play) {
    return Records::FindOrAppend(*Data().GetList(key), "uid", ChartUid(play));
}

// Reads the player's current selection and not the play, so the answer fits the play only while
// its song is still selected. The selected row is looked up in "ALBUM1", hence the test for album
// 0 first.
bool HasSelectedSongMasterChart() {
    const int row = PlayerData::Get<int>("Account/SelectedMusicIndex");
    return PlayerData::Get<int>("Account/SelectedAlbumIndex") == 0 &&
           ConfigManager::instance().GetConfigIntValue("ALBUM1", row, "difficulty3") >= 1;
}

/// True when the value is a new best.
template <class Number>
bool KeepBest(IData& highest, std::string_view key, Number value) {
    // The comparison is strict, so a value that equals the best is not written again and returns
    // false.
    const bool isBetter = highest.Get<Number>(key) < value;
    if (isBetter)
        highest.Set(key, value);
    return isBetter;
}

void UpdateHighest(const PlaySummary& play) {
    IData& highest = *RecordOfChart("highest", play);
    // Has to be worked out before KeepBest raises "evaluate" below. With GRADE_B stored and
    // GRADE_A played it is true; read after the update, the stored grade would already be GRADE_A
    // and it could not be.
    const bool isFirstA = highest.Get<int>("evaluate") < GRADE_A && play.evaluateNum >= GRADE_A;
    if (isFirstA && play.difficulty == HARD && HasSelectedSongMasterChart()) {
        const auto announce = [] { MessageManager::instance().Send(MessageManager::unlockLevel); };
        CoroutineManager::instance().Delay(announce, MASTER_NOTICE_DELAY);
    }

    KeepBest(highest, "evaluate", play.evaluateNum);
    KeepBest(highest, "score", play.score);
    KeepBest(highest, "combo", play.combo);
    // The text is rewritten only together with the number, so the two stay in step.
    if (KeepBest(highest, "accuracy", play.accuracy))
        highest.Set("accuracyStr", StringUtils::Percent(play.accuracy));
    highest.Set("clear", highest.Get<float>("clear") + 1);
}

void AddVictory(const PlaySummary& play) {
    if (play.isFullCombo())
        ListChart("full_combo_music", play);
    for (const auto& [key, amount] : TOTALS)
        Records::Add(Data(), key, play.*amount);

    Records::Add(Data(), "pass_count", 1);
    for (const auto& [key, difficulty] : PASSES_BY_DIFFICULTY) {
        if (play.difficulty == difficulty)
            ListChart(key, play);
    }
    for (const auto& [key, grade] : PASSES_BY_GRADE) {
        if (play.evaluateNum == grade)
            Records::Add(Data(), key, 1);
    }
    UpdateHighest(play);
}

int CountOf(const Ref<IData>& record) {
    // A chart without a failure has no record, and the null reference counts as 0.
    return record ? record->Get<int>("count") : 0;
}

} // namespace

void Add(const PlaySummary& play) {
    // A play that is neither won nor failed leaves the statistics as they were.
    if (play.isSuccuess)
        AddVictory(play);
    else if (play.isFail())
        Records::Add(*RecordOfChart("fail_count", play), "count", 1);
}

int Counter(std::string_view key) {
    return Data().Get<int>(key);
}

int CountCharts(std::string_view key) {
    return static_cast<int>(Data().GetList<std::string>(key)->count());
}

int CountFailures(const PlaySummary& play) {
    return CountOf(Records::Find(*Data().GetList("fail_count"), "uid", ChartUid(play)));
}

int CountAllFailures() {
    // Saved counts have no upper bound here, so they are summed with SaturatingAdd instead of a
    // plain +, whose overflow would be undefined.
    return LinqUtils::Fold(Data().GetList("fail_count")->items, CountOf, SaturatingAdd);
}

} // namespace GameLogic::Statistics
