#pragma once

namespace GameLogic {

void RegisterProgressTypes();

} // namespace GameLogic
