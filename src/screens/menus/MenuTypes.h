#pragma once

namespace GameLogic {

void RegisterMenuTypes();

} // namespace GameLogic
