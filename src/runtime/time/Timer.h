#pragma once

#include "engine/input/Stopwatch.h"
#include "runtime/time/LoopManager.h"

namespace QuilloTools {

/// Counts ticks of one length on a stopwatch and calls back for every tick passed, so a slow frame loses none.
class Timer {
public:
    /// Shared so that it has an identity, by which it is recognised and removed.
    using TickAction = std::shared_ptr<const std::function<void(int tick)>>;

    static constexpr float infinite = LoopManager::Looper::infinite;

    /// A paused timer, held by the `TimerManager` until it is killed. A `totalTime` of 0 or less is endless.
    static std::shared_ptr<Timer> Create(std::string uid, LoopManager::LoopType type, float totalTime);

    static float updateInterval() { return LoopManager::StepOf(LoopManager::LoopType::Update); }
    static float fixedInterval() { return LoopManager::StepOf(LoopManager::LoopType::FixedUpdate); }
    /// The number of decimals of the fixed step.
    static int length();

    const std::string& uid() const { return m_Uid; }
    float interval() const { return m_Interval; }
    float totalTime() const { return m_TotalTime; }
    const Stopwatch& stopWatch() const { return m_StopWatch; }
    int passedTick() const;
    float passedTime() const { return static_cast<float>(passedTick()) * m_Interval; }

    /// Counts from zero.
    void Play();
    void Pause();
    void Resume();
    /// Stops it and takes it from the manager for good.
    void Kill();

    /// Runs the action at the tick nearest to `time`, unless that tick is taken; with a negative time, at every tick.
    void AddTickEvent(const TickAction& action, float time);
    TickAction AddTickEvent(std::function<void(int tick)> action, float time);
    void RemoveTickEvent(const TickAction& action);

    /// One look at the clock, for the manager. A catch-up runs all its steps, then all its events.
    void Tick();

    const LoopManager::LoopType type;
    bool isPause = true;

private:
    friend class TimerManager;

    struct TickEvent {
        int tick;
        TickAction action;
    };

    Timer(std::string uid, LoopManager::LoopType loopType, float totalTime);

    void RunSteps(int first, int last);
    void RunEvents(int first, int last);

    std::string m_Uid;
    float m_Interval;
    float m_TotalTime;
    float m_Radio; ///< Milliseconds a tick.
    Stopwatch m_StopWatch;
    int m_PrePassTick = -1;
    std::vector<TickEvent> m_Events; ///< In the order added; one to a tick.
    std::vector<TickAction> m_Steps;
    bool m_MustRunEvents = false; ///< Even when a stall carries it past its lifetime.
};

} // namespace QuilloTools
