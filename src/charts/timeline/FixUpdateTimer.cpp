/*
 * Turns the running music time into slots and fires the triggers filed for them. The timers share
 * one register, and a roll walks it and lets each timer compare the current slot with the last one
 * it reached. `Init` has to come before `AddTickEvent`, which relies on the type and length set
 * there, and `Run` then releases the timer. Events stay filed through `Init`, `Run` and `Cancel`
 * until `ClearTickEvent`.
 */
#include "charts/timeline/FixUpdateTimer.h"

#include <algorithm>

#include "battle/stage/StageBattleComponent.h"
#include "charts/timeline/GTrigger.h"
#include "engine/core/Numbers.h"
#include "engine/core/Service.h"

namespace GameLogic {
namespace {

struct Register {
    std::vector<Handle<FixUpdateTimer>> timers;
    bool isPausing = false;
};

// Resuming clears the pause of each registered timer, including one that was initialised but not
// yet run.
void SetAllPaused(bool isPaused) {
    Register& all = Service<Register>();
    for (const Handle<FixUpdateTimer>& timer : all.timers) {
        if (timer)
            isPaused ? timer->Pause() : timer->Resume();
    }
    all.isPausing = isPaused;
}

} // namespace

// For example, 1.234 seconds is 123.4 hundredths and gives slot 123.
int FixUpdateTimer::SlotOf(Decimal seconds) {
    return RoundToInt((seconds * precision).ToFloat());
}

void FixUpdateTimer::RollTimer() {
    // A timer that leaves the list makes the walk skip the next one, which catches up in the following roll.
    const auto& timers = Service<Register>().timers;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        // The shared reference keeps the timer alive through its own tick, even if a handler lets
        // go of it. An empty handle is skipped.
        if (const Ref<FixUpdateTimer> timer = Share(timers[i].get()))
            timer->OnTick();
    }
}

void FixUpdateTimer::PauseTimer() {
    SetAllPaused(true);
}

void FixUpdateTimer::ResumeTimer() {
    SetAllPaused(false);
}

bool FixUpdateTimer::IsPausing() {
    return Service<Register>().isPausing;
}

void FixUpdateTimer::Init(Decimal totalSeconds, int timerType) {
    m_IsPause = true;
    m_HasRunOut = false;
    m_PassedCount = 0;
    m_PassedTick = -1;
    m_Type = timerType;
    m_TotalTick = (totalSeconds * precision).ToInt();

    auto& timers = Service<Register>().timers;
    // Empty handles are swept out here, and the search below keeps a timer that is initialised
    // again from being listed twice.
    std::erase(timers, Handle<FixUpdateTimer>());
    if (std::ranges::find(timers, Handle(this)) == timers.end())
        timers.push_back(this);
}

void FixUpdateTimer::Run() {
    m_PassedTick = -1;
    m_PrePassedTick = 0;
    m_PassedCount = 0;
    m_IsPause = false;
}

void FixUpdateTimer::Cancel() {
    m_PassedTick = -1;
    m_PassedCount = 0;
    std::erase(Service<Register>().timers, Handle(this));
}

void FixUpdateTimer::AddTickEvent(Decimal tick, unsigned eventIndex) {
    // Taken before the range check, so even a tick outside the length sets the step timer's id.
    if (m_Type == TIMER_TYPE_STEP_ARRAY)
        m_DefaultEvent = eventIndex;
    // A slot outside the timer's length never fires, so it needs no memory.
    const int slot = SlotOf(tick);
    if (slot < 0 || (m_TotalTick >= 0 && slot > m_TotalTick))
        return;
    if (slot >= std::ssize(m_Events))
        m_Events.resize(slot + 1);
    m_Events[slot].push_back(eventIndex);
}

void FixUpdateTimer::ClearTickEvent() {
    m_DefaultEvent = 0;
    m_Events.clear();
}

void FixUpdateTimer::SetPassTick(int tick) {
    m_PrePassedTick = m_PassedTick;
    m_PassedTick = tick;
}

void FixUpdateTimer::OnTick() {
    if (m_IsPause)
        return;
    const int slot = RoundToInt(StageBattleComponent::instance().timeFromMusicStart() * precision);
    // Several rolls within one slot fire it once, and music time that runs backwards fires
    // nothing.
    if (slot <= m_PassedTick)
        return;
    SetPassTick(slot);

    // The slot equal to the length is still within it; the first one beyond ends the timer.
    if (m_TotalTick >= 0 && m_PassedTick > m_TotalTick) {
        m_HasRunOut = true;
        Cancel();
    } else if (m_Type == TIMER_TYPE_EVENT_ARRAY) {
        OnTickEventArray();
    } else if (m_Type == TIMER_TYPE_STEP_ARRAY) {
        OnTickStepArray();
    }
}

void FixUpdateTimer::OnTickEventArray() {
    // A copy, because a handler that cancels the timer resets `m_PassedTick`; the slots already
    // reached are still walked.
    const int last = m_PassedTick;
    bool hasFired = false;
    // From slot 4 to slot 7 this fires 5, 6 and 7. After `Run` the previous slot is -1, so slot 0
    // is included.
    for (int slot = m_PrePassedTick + 1; slot <= last; ++slot) {
        // The size is read again on each pass, since a handler may clear or extend the events.
        for (std::size_t i = 0; slot < std::ssize(m_Events) && i < m_Events[slot].size(); ++i) {
            GTrigger::FireEvent(m_Events[slot][i], slot * dInterval);
            hasFired = true;
        }
    }
    m_PassedCount += hasFired;
}

void FixUpdateTimer::OnTickStepArray() {
    // A handler that cancels this timer sets the bound to -1, which ends the loop.
    for (int slot = m_PrePassedTick + 1; slot <= m_PassedTick; ++slot)
        GTrigger::FireEvent(m_DefaultEvent, slot * dInterval);
}

} // namespace GameLogic
