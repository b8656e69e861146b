/*
 * Fills the player's free task slots as time passes and measures each finished battle against the
 * tasks held. The clock leads to RefreshTasks, which draws while a slot is free and the refresh
 * time has passed. A battle leads through Do to StepStreak, and a completed task leaves the list
 * before Reward is called. Both paths share the task list and the refresh time, which Init must
 * have read from the data object "Task" first.
 */
#include "progress/TaskManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Numbers.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/JsonUtils.h"
#include "foundation/utils/LinqUtils.h"
#include "foundation/utils/RandomUtils.h"
#include "progress/AchievementManager.h"
#include "progress/MessageManager.h"
#include "progress/Records.h"
#include "progress/rules/TaskTable.h"
#include "runtime/MainManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

namespace {

DateTime Now() {
    return MainManager::instance().dateTime;
}

/// Text that is empty makes a refresh due at once, as for a new player; so does text that is no time, which gives way
/// to the empty default.
DateTime ReadRefreshTime(std::string_view text) {
    try {
        return text.empty() ? DateTime::MinValue() : JsonUtils::Deserialize<DateTime>(text);
    } catch (const std::exception& error) {
        PlayerData::RestoreDefault(
            "Task/RefreshTime",
            fmt::format("holds {0}, which is no time that the game reads: {1}", text, error.what()));
        return DateTime::MinValue();
    }
}

/// Adds a task of the tier that is not held yet, by the rows' weights. False when there is none to draw.
bool DrawTask(int tier, std::vector<std::string>& held) {
    const ConfigManager::Table table = ConfigManager::instance().GetJson("task", false);
    if (!table)
        return false;

    // The two vectors run in parallel: a weight and its pick are pushed together, so one index
    // stands for the same row in both.
    std::vector<float> weights;
    std::vector<std::function<void()>> picks;
    for (const Json& row : *table) {
        const std::string uid = row.value("uid", "");
        // The tier is matched as a prefix of the uid, so tier 2 takes "2-7-1". This relies on
        // tiers of one digit, as state() gives them.
        if (!uid.starts_with(std::to_string(tier)) || LinqUtils::Contains(held, uid))
            continue;
        weights.push_back(row.value("piority", 0.0f));
        // The uid is captured by value because the string ends with its turn of the loop.
        picks.emplace_back([&held, uid] { held.push_back(uid); });
    }
    return RandomUtils::RandomEvent(weights, picks) >= 0;
}

} // namespace

void TaskManager::Init() {
    m_Task = DataManager::instance().Item("Task");
    m_Tasks = m_Task->GetList<std::string>("Tasks");
    m_RefreshTime = ReadRefreshTime(m_Task->Get<std::string>("RefreshTime"));
    // Comes before the clock is listened to, so that dropped entries no longer fill slots when the
    // first refresh counts them.
    KeepSavedTasksPlayable();
    MainManager::instance().onTimeChanged.Add(this, [this](DateTime) { OnTimeChanged(); });
}

void TaskManager::KeepSavedTasksPlayable() {
    std::vector<std::string> kept;
    for (const std::string& uid : m_Tasks->items) {
        // The first of two equal uids stays. A saved "1-1-1", "1-1-1", "1-2-1" becomes "1-1-1",
        // "1-2-1", which leaves one slot free to be drawn.
        if (FindTask(uid) && !LinqUtils::Contains(kept, uid) && std::ssize(kept) < MAX_TASKS)
            kept.push_back(uid);
        else
            PlayerData::WarnMended(
                "The saved \"Task/Tasks\" holds \"{0}\", which is no task to hold now, so it is dropped", uid);
    }
    m_Tasks->items = std::move(kept);
}

void TaskManager::Destroy() {
    // The clock may be gone already at this point, so it is looked up with Peek and tested for
    // null.
    if (MainManager* clock = MainManager::Peek())
        clock->onTimeChanged.RemoveAllOf(this);
}

TimeSpan TaskManager::refreshGap() const {
    return m_RefreshTime - Now();
}

int TaskManager::state() const {
    const AchievementManager& achievements = AchievementManager::instance();
    // The highest tier is tested first, and each tier needs both of its achievements: "15-3"
    // without "1-4" does not give tier 3.
    if (achievements.IsDone("15-3") && achievements.IsDone("1-4"))
        return 3;
    return achievements.IsDone("15-2") && achievements.IsDone("1-3") ? 2 : 1;
}

void TaskManager::OnTimeChanged() {
    if (hasTaskDue())
        RefreshTasks();
}

bool TaskManager::hasTaskDue() const {
    // A full list is never due, however long ago the refresh time passed.
    return m_Tasks->count() < MAX_TASKS && m_RefreshTime <= Now();
}

void TaskManager::RefreshTasks() {
    const std::size_t heldBefore = m_Tasks->count();
    // The time moves on by one gap from its old value, not from now, so missed refreshes are made
    // up. With an empty list and a time 13 hours past, draws happen at 13, 7 and 1 hours past, and
    // the next is due in 5 hours. When nothing can be drawn, the loop ends and the time stays.
    while (hasTaskDue() && DrawTask(state(), m_Tasks->items))
        setRefreshTime(m_RefreshTime + m_RefreshGap);
    if (m_Tasks->count() == heldBefore)
        return;

    EventManager::instance().Invoke("UI/OnTaskRefresh");
    DataManager::instance().Save();
}

// The member and its saved text change together; setting m_RefreshTime alone would be lost at the
// next start.
void TaskManager::setRefreshTime(DateTime time) {
    m_RefreshTime = time;
    m_Task->Set("RefreshTime", JsonUtils::Serialize(time));
}

void TaskManager::Do(bool isSucceed, bool isExit) {
    Do(PlaySummary::OfBattle(isSucceed), isExit);
}

void TaskManager::Do(const PlaySummary& play, bool isExit) {
    // Walks the table and not the held list, because completed tasks are erased from that list
    // during the loop.
    for (const TaskRow& row : TaskTable()) {
        if (LinqUtils::Contains(m_Tasks->items, row.uid) && StepStreak(row, play, isExit)) {
            std::erase(m_Tasks->items, row.uid);
            Reward(row.uid);
        }
    }
}

bool TaskManager::StepStreak(const TaskRow& row, const PlaySummary& play, bool isExit) {
    std::vector<Ref<IData>>& streak = m_Task->GetList(row.uid)->items;
    if (!play.isSuccuess || play.level < row.level) {
        if (isExit)
            streak.clear();
        return false;
    }

    // A chart won again cuts the streak after its earlier play. The exit only repeats the victory before it.
    const std::string chart = fmt::format("{0}{1}", play.musicUid, play.difficulty);
    const auto earlier = std::ranges::find_if(streak, Records::With("uid", chart));
    // For a streak A, B, C, winning B again cuts A and B and leaves C, B after the push. On the
    // exit after C, only C is taken out and put back, so the same victory is not counted twice.
    if (earlier != streak.end())
        streak.erase(isExit ? earlier : streak.begin(), earlier + 1);
    streak.push_back(Datas::Data::Of({{"uid", chart}, {"count", row.goal.targetValue(play)}}));
    if (std::ssize(streak) < row.passTarget)
        return false;

    const auto countOf = [](const Ref<IData>& record) { return record->Get<int>("count"); };
    const int sum = LinqUtils::Fold(streak, countOf, SaturatingAdd);
    const bool isMet = row.goal.isMet(play, sum);
    // A met goal empties the streak, so the task starts afresh if it is drawn again. Otherwise
    // only the oldest play goes and the streak slides on: "1-1-1" aside, a task of 3 plays keeps
    // the last 2 and is tested again after the next victory.
    streak.erase(streak.begin(), isMet ? streak.end() : streak.begin() + 1);
    return isMet;
}

// Expects the task to be erased already. Going from 3 tasks to 2 starts a new wait, while going
// from 2 to 1 leaves the running one alone.
void TaskManager::Reward(const std::string& uid) {
    // The wait for the next task begins when a full list loses one.
    if (m_Tasks->count() == MAX_TASKS - 1)
        setRefreshTime(Now() + m_RefreshGap);
    MessageManager::instance().Send(MessageManager::task, uid);
}

} // namespace GameLogic
