/*
 * Leaves the registry before running a destroyed trigger's last actions.
 */
#include "behaviour/triggers/LifecycleTriggers.h"

namespace QuilloTools::Events {

void OnDestroyEvent::OnDestroyed() {
    LeaveRegistry();
    if (wasCreated())
        Execute();
}

} // namespace QuilloTools::Events
