/*
 * Registers MessageManager by name, with Component as its base type.
 */
#include "progress/ProgressTypes.h"

#include "engine/core/TypeBuilder.h"
#include "progress/MessageManager.h"

namespace GameLogic {

void RegisterProgressTypes() {
    Register<MessageManager, Component>("MessageManager");
}

} // namespace GameLogic
