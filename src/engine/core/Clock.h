#pragma once

#include <cstdint>

namespace Engine {

/// A reading of the host's clock, counted from the start of the game, or a span between two readings.
using Milliseconds = std::int64_t;
using Microseconds = std::int64_t;

/// The game's present moment: what stopwatches and audio sources read. Use `Service<Clock>()`.
///
/// The frame loop sets it. It stands still during a fixed step or an update, reads the stamp of a press during the
/// step that delivers it, and never runs back.
class Clock {
public:
    Milliseconds now() const { return m_Now; }

    void AdvanceTo(Milliseconds moment) {
        if (moment > m_Now)
            m_Now = moment;
    }

private:
    Milliseconds m_Now = 0;
};

} // namespace Engine
