/*
 * Holds the timers in two lists by type and drives both from loops it registers with the
 * LoopManager. TickTimers walks one list and lets each timer that is not paused look at its clock.
 * Timers come in through AddTimer, called by Timer::Create, and leave through Timer::Kill, even in
 * the middle of a walk.
 */
#include "runtime/time/TimerManager.h"

#include "engine/core/Log.h"

namespace QuilloTools {

TimerManager::TimerManager() {
    // Both loops are fixed-step ones: a timer's type only chooses the length of its tick.
    LoopManager& loops = LoopManager::instance();
    loops.RegLoop(LoopManager::updateTimers, [](float) { instance().TickTimers(LoopManager::LoopType::Update); });
    loops.RegLoop(LoopManager::fixedTimer, [](float) { instance().TickTimers(LoopManager::LoopType::FixedUpdate); });
}

std::shared_ptr<Timer> TimerManager::Delay(std::function<void()> callFunc, float dt) {
    if (dt <= 0) {
        callFunc();
        return nullptr;
    }
    // The extra second keeps the lifetime behind the event: with a dt of 0.5 the action is due at
    // tick 25 of 0.02 and the timer ends after 1.5 seconds. A stall beyond that still runs the
    // action, thanks to m_MustRunEvents.
    const auto timer = Timer::Create(LoopManager::NewUid(), LoopManager::LoopType::FixedUpdate, dt + 1);
    timer->m_MustRunEvents = true;
    timer->Play();
    timer->AddTickEvent([callFunc = std::move(callFunc)](int) { callFunc(); }, dt);
    return timer;
}

std::shared_ptr<Timer> TimerManager::operator[](std::string_view uid) const {
    const auto timer = m_FixedTimers.Find(uid);
    return timer ? timer : m_UpdateTimers.Find(uid);
}

void TimerManager::AddTimer(std::shared_ptr<Timer> timer) {
    // The list is chosen in a statement of its own, because the pointer is empty once moved.
    LiveList<Timer>& timers = TimersOf(timer->type);
    timers.Add(std::move(timer));
}

void TimerManager::RemoveTimer(const Timer& timer) {
    TimersOf(timer.type).Remove(&timer);
}

// A timer's type is const, so removal searches the same list that it was added to.
LiveList<Timer>& TimerManager::TimersOf(LoopManager::LoopType type) {
    return type == LoopManager::LoopType::Update ? m_UpdateTimers : m_FixedTimers;
}

void TimerManager::ForEachTimer(void (Timer::*operation)()) {
    m_UpdateTimers.Walk(std::mem_fn(operation));
    m_FixedTimers.Walk(std::mem_fn(operation));
}

void TimerManager::TickTimers(LoopManager::LoopType type) {
    TimersOf(type).Walk([](Timer& timer) {
        if (!timer.isPause)
            Guarded(timer.uid(), [&] { timer.Tick(); });
    });
}

} // namespace QuilloTools
