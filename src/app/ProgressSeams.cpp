/*
 * Adapts the progress managers to the function table that the battle calls, so that battle code
 * need not include them. Most entries forward to a manager's instance at the time of the call.
 * Dropping and rebinding form a pair: the first resets the managers, the second initialises
 * messages and starts tasks and stages again.
 */
#include "app/ProgressSeams.h"

#include "progress/AchievementManager.h"
#include "progress/ItemManager.h"
#include "progress/MessageManager.h"
#include "progress/StageAchievementManager.h"
#include "progress/StageManager.h"
#include "progress/TaskManager.h"

namespace GameLogic {

namespace {

void Start() {
    // The results are unused; asking for the instances is what brings the managers into being.
    TaskManager::instance();
    StageManager::instance();
}

template <class Manager>
void Drop() {
    // Peek avoids creating a manager merely to reset it.
    if (Manager* manager = Manager::Peek())
        manager->Reset();
}

void DropManagers() {
    Drop<ItemManager>();
    Drop<StageManager>();
    Drop<TaskManager>();
    Drop<AchievementManager>();
    Drop<StageAchievementManager>();
}

void RebindManagers() {
    MessageManager::instance().Init();
    Start();
}

} // namespace

BattleSeams::Progress MakeProgressSeams() {
    // Designated initialisers must follow the order in which the struct declares its fields.
    return {
        .start = Start,
        .sendExp = [](int amount) { MessageManager::instance().Send(MessageManager::exp, amount); },
        .evaluateTasks = [](bool isSucceed, bool isExit) { TaskManager::instance().Do(isSucceed, isExit); },
        .evaluateAchievements = [](bool isSuccess) { AchievementManager::instance().Do(isSuccess); },
        .evaluateStageAchievements = [] { StageAchievementManager::instance().Do(); },
        .hasRewards = [] { return MessageManager::instance().available(); },
        .dropManagers = DropManagers,
        .rebindManagers = RebindManagers,
        .unlockStage = [](int musicIndex) { StageManager::instance().UnlockStage(musicIndex, false); },
        .addItem = [](std::string_view type, int index,
                      int count) { ItemManager::instance().AddItem(type, index, count); },
    };
}

} // namespace GameLogic
