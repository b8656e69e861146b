/*
 * Registers the components of the reward screens with Component as their base, under plain names
 * without a namespace: `TaskList::Task` is known as "Task", which keeps it apart from the engine's
 * coroutine only in C++.
 */
#include "screens/rewards/RewardScreenTypes.h"

#include "engine/core/TypeBuilder.h"
#include "screens/rewards/Achvs.h"
#include "screens/rewards/Chip.h"
#include "screens/rewards/ExpParticles.h"
#include "screens/rewards/PnlMessage.h"
#include "screens/rewards/Task.h"
#include "screens/rewards/particleHoming.h"

namespace GameLogic {

void RegisterRewardScreenTypes() {
    Register<PnlMessage, Component>("PnlMessage");
    Register<ExpParticles, Component>("ExpParticles");
    Register<Chip, Component>("Chip");
    Register<particleHoming, Component>("particleHoming");
    Register<Achvs, Component>("Achvs");
    Register<TaskList::Task, Component>("Task");
}

} // namespace GameLogic
