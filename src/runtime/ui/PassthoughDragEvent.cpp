/*
 * Forwards begin, move and end of a drag to the drag handlers of passTarget. The three handlers
 * share Pass and differ only in the member pointer they give it, which still dispatches virtually.
 * Without a target the drag goes nowhere.
 */
#include "runtime/ui/PassthoughDragEvent.h"

#include "engine/core/TypeBuilder.h"

namespace QuilloTools {

void PassthoughDragEvent::Describe(TypeBuilder<PassthoughDragEvent>& type) {
    type.Field("passTarget", &PassthoughDragEvent::passTarget);
    type.Field("includeChildrens", &PassthoughDragEvent::includeChildrens);
}

void PassthoughDragEvent::Pass(void (IDragHandler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!passTarget)
        return;
    const auto handlers = includeChildrens ? passTarget->GetComponentsInChildren<IDragHandler>()
                                           : passTarget->GetComponents<IDragHandler>();
    // Handing the event to itself would enter Pass again without end.
    for (const Handle<IDragHandler>& handler : handlers) {
        // The target's tree may hold this very object.
        if (handler && handler.get() != this)
            ((*handler).*handle)(event);
    }
}

} // namespace QuilloTools
