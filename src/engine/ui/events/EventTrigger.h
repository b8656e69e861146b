#pragma once

#include <map>

#include "engine/core/Signal.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

/// Lets code listen to the pointer events of an object. It handles only the types that have an entry.
class EventTrigger : public Component {
public:
    using Entry = Signal<const PointerEvent&>;

    /// Adds the entry when there is none.
    Entry& On(PointerEventType type) { return m_Entries[type]; }

    /// Null when there is none.
    const Entry* FindEntry(PointerEventType type) const {
        const auto found = m_Entries.find(type);
        return found == m_Entries.end() ? nullptr : &found->second;
    }

private:
    std::map<PointerEventType, Entry> m_Entries;
};

} // namespace Engine
