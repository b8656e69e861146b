/*
 * Turns the time on a stopwatch into numbered ticks and calls actions for those passed since the
 * last look. Tick compares the present tick with m_PrePassTick: with 4 seen before and 7 now it
 * runs 5, 6 and 7, and with nothing new it runs none. Create hands the timer to the TimerManager,
 * which calls Tick while it is not paused, and Kill takes it out again.
 */
#include "runtime/time/Timer.h"

#include <utility>

#include "engine/core/Numbers.h"
#include "runtime/time/TimerManager.h"

namespace QuilloTools {

Timer::Timer(std::string uid, LoopManager::LoopType loopType, float totalTime)
    : type(loopType),
      m_Uid(std::move(uid)),
      m_Interval(LoopManager::StepOf(loopType)),
      m_TotalTime(totalTime),
      m_Radio(m_Interval / 0.001f) {}

std::shared_ptr<Timer> Timer::Create(std::string uid, LoopManager::LoopType type, float totalTime) {
    std::shared_ptr<Timer> timer(new Timer(std::move(uid), type, totalTime));
    TimerManager::instance().AddTimer(timer);
    return timer;
}

int Timer::length() {
    const std::string text = FloatText(fixedInterval());
    // In "0.02" the point is at index 1 and the size is 4, which gives 2 decimals.
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// With a step of 0.02 seconds a tick is 20 ms, so 50 ms make 2 ticks.
int Timer::passedTick() const {
    // Ticks without a length cannot be counted.
    return m_Radio > 0 ? TruncateToInt(static_cast<float>(m_StopWatch.elapsedMilliseconds()) / m_Radio) : 0;
}

void Timer::Play() {
    isPause = false;
    m_StopWatch.Restart();
}

void Timer::Pause() {
    isPause = true;
    m_StopWatch.Stop();
}

void Timer::Resume() {
    isPause = false;
    m_StopWatch.Start();
}

void Timer::Kill() {
    Pause();
    // Comes last, because the manager's reference may be the one that keeps this timer alive.
    TimerManager::instance().RemoveTimer(*this);
}

void Timer::AddTickEvent(const TickAction& action, float time) {
    if (time < 0) {
        if (std::ranges::find(m_Steps, action) == m_Steps.end())
            m_Steps.push_back(action);
        return;
    }
    // With a step of 0.02, a time of 0.5 is tick 25. When that tick is taken, the new action is
    // dropped without notice.
    const int tick = RoundToInt(time / m_Interval);
    if (std::ranges::find(m_Events, tick, &TickEvent::tick) == m_Events.end())
        m_Events.push_back({tick, action});
}

Timer::TickAction Timer::AddTickEvent(std::function<void(int)> action, float time) {
    // A std::function cannot be compared with another, so the shared pointer is what
    // RemoveTickEvent matches.
    const auto shared = std::make_shared<const std::function<void(int)>>(std::move(action));
    AddTickEvent(shared, time);
    return shared;
}

void Timer::RemoveTickEvent(const TickAction& action) {
    if (const auto event = std::ranges::find(m_Events, action, &TickEvent::action); event != m_Events.end())
        m_Events.erase(event);
    else
        std::erase(m_Steps, action);
}

void Timer::Tick() {
    const int now = passedTick();
    // Taken first, so that a callback that throws is not called again for the same tick.
    const int first = std::exchange(m_PrePassTick, now) + 1;
    // With a total of 1 and a step of 0.02, tick 50 still runs and tick 51 ends the timer. Steps
    // get none of the ticks of that last look, and events only with m_MustRunEvents.
    if (m_TotalTime > 0 && static_cast<float>(now) * m_Interval > m_TotalTime) {
        Kill();
        if (m_MustRunEvents)
            RunEvents(first, now);
        return;
    }
    RunSteps(first, now);
    RunEvents(first, now);
}

void Timer::RunSteps(int first, int last) {
    for (int tick = first; tick <= last && !m_Steps.empty(); ++tick) {
        // Goes by index, since a step that adds another may move the vector's storage. The copy
        // keeps the function alive if it is removed while it runs.
        for (size_t i = 0; i < m_Steps.size(); ++i) {
            const TickAction step = m_Steps[i];
            (*step)(tick);
        }
    }
}

void Timer::RunEvents(int first, int last) {
    for (int tick = first; tick <= last && !m_Events.empty(); ++tick) {
        if (const auto event = std::ranges::find(m_Events, tick, &TickEvent::tick); event != m_Events.end()) {
            const TickAction action = event->action;
            (*action)(tick);
        }
    }
}

} // namespace QuilloTools
