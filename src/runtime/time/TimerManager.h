#pragma once

#include "runtime/time/Timer.h"

namespace QuilloTools {

/// Owns every `Timer` and looks at each once a fixed step. Scene changes leave them running.
class TimerManager : public Singleton<TimerManager> {
public:
    TimerManager();

    /// Runs the action once after `dt` seconds of real time. With 0 or less it runs at once, and there is no timer.
    std::shared_ptr<Timer> Delay(std::function<void()> callFunc, float dt);

    /// The first timer of that name, fixed-step ones first, or null.
    std::shared_ptr<Timer> operator[](std::string_view uid) const;

    void AddTimer(std::shared_ptr<Timer> timer);
    void RemoveTimer(const Timer& timer);

    /// These apply to every timer.
    void Pause() { ForEachTimer(&Timer::Pause); }
    void Resume() { ForEachTimer(&Timer::Resume); }
    void Kill() { ForEachTimer(&Timer::Kill); }

private:
    LiveList<Timer>& TimersOf(LoopManager::LoopType type);
    void ForEachTimer(void (Timer::*operation)());
    void TickTimers(LoopManager::LoopType type);

    LiveList<Timer> m_FixedTimers;
    LiveList<Timer> m_UpdateTimers;
};

} // namespace QuilloTools
