#pragma once

#include "engine/ui/events/EventTrigger.h"
#include "foundation/Framework.h"

namespace QuilloTools::UIEventUtils {

/// Listens to one type of pointer event of the object, giving it an `EventTrigger` if it has none.
EventTrigger::Entry& OnEvent(GameObject& object, PointerEventType type, EventTrigger::Entry::Listener callback);

/// Hands the event on to the nearest other object under the pointer that is allowed and active.
void PassEvent(const PointerEvent& event, PointerEventType type, const std::vector<Handle<GameObject>>& allowed);

} // namespace QuilloTools::UIEventUtils
