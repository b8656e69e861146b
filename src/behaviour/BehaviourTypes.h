#pragma once

namespace QuilloTools {

/// Registers the triggers, the actions and the components that go with them.
void RegisterBehaviourTypes();

} // namespace QuilloTools
