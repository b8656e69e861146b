#pragma once

namespace GameLogic {

void RegisterRewardScreenTypes();

} // namespace GameLogic
