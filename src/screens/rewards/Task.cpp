/*
 * Fills a row of the task list with the task's description and, where several plays are needed, a
 * count such as "(2/5)" from the player data.
 */
#include "screens/rewards/Task.h"

#include <fmt/core.h>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataManager.h"
#include "progress/TaskManager.h"
#include "progress/rules/TaskTable.h"
#include "screens/rewards/RewardTables.h"

namespace GameLogic::TaskList {
namespace {

int PlaysNeeded(const std::string& uid) {
    const TaskRow* row = FindTask(uid);
    // A task that the table doesn't know counts as needing one play, so TextOf shows it without a
    // count.
    return row ? row->passTarget : 1;
}

std::size_t PlaysMade(const std::string& uid) {
    const Ref<IData> streaks = DataManager::instance().Item("Task");
    // The list under the task's uid has one item for each play made; no list means no play yet.
    return DataUtils::Exists(*streaks, uid) ? streaks->GetList(uid)->count() : 0;
}

std::string TextOf(const std::string& uid) {
    const int needed = PlaysNeeded(uid);
    if (needed == 1)
        return TaskDescription(uid);
    return fmt::format("{0}    ({1}/{2})", TaskDescription(uid), PlaysMade(uid), needed);
}

} // namespace

void Task::Describe(TypeBuilder<Task>& type) {
    type.Field("text", &Task::text);
}

void Task::OnEnabled() {
    const std::vector<std::string>& held = TaskManager::instance().tasks()->items;
    const int place = gameObject().siblingIndex();
    text->setText(place < std::ssize(held) ? TextOf(held[place]) : "");
}

} // namespace GameLogic::TaskList
