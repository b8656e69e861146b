#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Singleton.h"
#include "foundation/data/IData.h"

namespace GameLogic {

struct PlaySummary;
struct TaskRow;

/// The player's tasks: three at most, with a new one every six hours, drawn from the table "task". A uid is tier, group
/// and variant: "2-7-1".
///
/// A task asks something of a streak: the latest victories, with no chart among them twice. The data object "Task"
/// keeps each streak under its task's uid, as records of "uid" (the chart) and "count" (what the play contributed).
class TaskManager : public Singleton<TaskManager> {
public:
    static constexpr int MAX_TASKS = 3;

    /// The uids of the tasks held: the player data's own list.
    const Ref<List<std::string>>& tasks() const { return m_Tasks; }
    void setTasks(Ref<List<std::string>> tasks) { m_Tasks = std::move(tasks); }
    /// The time left until the next task is due; zero or less once it is.
    TimeSpan refreshGap() const;
    /// The tier that new tasks are drawn from, 1 to 3. It rises with clears and full combos of harder charts.
    int state() const;

    /// Draws as many tasks as are due and fit. If it drew any, raises "UI/OnTaskRefresh" and saves.
    void RefreshTasks();

    /// Puts the battle that has just ended to every task held. A victory counts at once; a failure, or a chart below a
    /// task's level, breaks the streak only when the player leaves for the menu (`isExit`).
    void Do(bool isSucceed, bool isExit);
    void Do(const PlaySummary& play, bool isExit);

    /// Queues the message of a task that has just left the list.
    void Reward(const std::string& uid);

private:
    static constexpr TimeSpan m_RefreshGap = TimeSpan::FromHours(6);

    void Init() override;
    void Destroy() override;

    void OnTimeChanged();
    bool hasTaskDue() const;
    void setRefreshTime(DateTime time);
    /// Keeps only the held tasks that the game could have saved: tasks that it has, once each and no more than it
    /// holds. Any other would hold a slot for good.
    void KeepSavedTasksPlayable();
    /// True when the play completes the task.
    bool StepStreak(const TaskRow& row, const PlaySummary& play, bool isExit);

    Ref<List<std::string>> m_Tasks;
    Ref<IData> m_Task;
    DateTime m_RefreshTime;
};

} // namespace GameLogic
