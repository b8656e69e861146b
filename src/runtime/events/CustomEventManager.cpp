/*
 * Binds the list of event names to the key "customEvents" in the type's description.
 */
#include "runtime/events/CustomEventManager.h"

#include "engine/core/TypeBuilder.h"

namespace QuilloTools {

void CustomEventManager::Describe(TypeBuilder<CustomEventManager>& type) {
    type.Field("customEvents", &CustomEventManager::customEvents);
}

} // namespace QuilloTools
