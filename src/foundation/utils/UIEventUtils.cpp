#include "foundation/utils/UIEventUtils.h"

#include "engine/ui/events/EventSystem.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::UIEventUtils {

EventTrigger::Entry& OnEvent(GameObject& object, PointerEventType type, EventTrigger::Entry::Listener callback) {
    EventTrigger::Entry& entry = GameUtils::GetOrAddComponent<EventTrigger>(object)->On(type);
    entry.Add(std::move(callback));
    return entry;
}

void PassEvent(const PointerEvent& event, PointerEventType type, const std::vector<Handle<GameObject>>& allowed) {
    if (!EventSystem::current())
        return;
    for (const Handle<GameObject>& hit : EventSystem::RaycastAll(event.position)) {
        if (hit != event.target && std::ranges::find(allowed, hit) != allowed.end() && hit->activeSelf()) {
            SendPointerEvent(hit, type, event);
            return;
        }
    }
}

} // namespace QuilloTools::UIEventUtils
