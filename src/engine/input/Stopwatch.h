#pragma once

#include "engine/core/Clock.h"

namespace Engine {

/// Measures real time on the game's `Clock`. It is made stopped, at 0.
class Stopwatch {
public:
    Milliseconds elapsedMilliseconds() const;
    bool isRunning() const { return m_IsRunning; }

    /// Counts on from the present reading.
    void Start();
    /// Holds the present reading.
    void Stop();
    /// Stops and goes back to 0.
    void Reset();
    /// Counts from 0.
    void Restart();

private:
    Milliseconds m_Banked = 0; ///< Counted before the last start.
    Milliseconds m_StartedAt = 0;
    bool m_IsRunning = false;
};

} // namespace Engine
