#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/input/Touch.h"

namespace Engine {

/// Turns stamped touch events into a touch list for a reader that looks now and then.
///
/// A touch changes its phase once a look at most, so the reader sees it begin, stay and end however short it was.
/// Events that cannot be shown yet wait, in their order.
class TouchQueue {
public:
    /// Stamps must not decrease.
    void Push(const TouchEvent& event) { m_Waiting.push_back(event); }

    /// The stamp of the first press or release that waits.
    std::optional<Milliseconds> nextPressStamp() const;

    /// Takes the next look, at the events stamped `moment` or earlier. Tells whether it differs from the last one.
    bool Advance(Milliseconds moment);

    /// Oldest first.
    const std::vector<Touch>& touches() const { return m_Touches; }

private:
    /// False when the event has to wait for the next look.
    bool TryApply(const TouchEvent& event);

    std::deque<TouchEvent> m_Waiting;
    std::vector<Touch> m_Touches;
    std::vector<int> m_NewlyHeld; ///< Fingers that show as held for the first time in this look.
};

} // namespace Engine
