#pragma once

namespace GameLogic {

/// Registers the components, completion actions and state behaviours of this folder.
void RegisterActorTypes();

} // namespace GameLogic
