#pragma once

namespace GameLogic {

void RegisterScreenEffectTypes();

} // namespace GameLogic
