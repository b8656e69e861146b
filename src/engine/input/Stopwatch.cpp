/*
 * Adds up time over several runs by banking the reading at each stop and adding the current run on
 * top.
 */
#include "engine/input/Stopwatch.h"

#include "engine/core/Service.h"

namespace Engine {

Milliseconds Stopwatch::elapsedMilliseconds() const {
    return m_IsRunning ? m_Banked + Service<Clock>().now() - m_StartedAt : m_Banked;
}

void Stopwatch::Start() {
    if (m_IsRunning)
        return;
    m_StartedAt = Service<Clock>().now();
    m_IsRunning = true;
}

void Stopwatch::Stop() {
    // Must come before the flag is cleared, or the current run would be lost.
    m_Banked = elapsedMilliseconds();
    m_IsRunning = false;
}

void Stopwatch::Reset() {
    *this = Stopwatch{};
}

void Stopwatch::Restart() {
    // Also clears the running flag; otherwise Start would return at once.
    Reset();
    Start();
}

} // namespace Engine
