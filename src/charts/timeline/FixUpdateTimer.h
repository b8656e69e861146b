#pragma once

#include <vector>

#include "engine/core/Decimal.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Fires numbered triggers on the battle's grid, whose slots are hundredths of a second of music time.
/// A roll fires every slot reached since the last one, in order, so a slow frame loses none.
class FixUpdateTimer : public Object {
public:
    static constexpr int TIMER_TYPE_EVENT_ARRAY = 0; ///< Fires what is filed for each slot.
    static constexpr int TIMER_TYPE_STEP_ARRAY = 1;  ///< Fires one trigger in every slot.
    static constexpr int precision = 100;
    static constexpr Decimal dInterval = 0.01_dec;
    static constexpr float fInterval = 0.01f;

    /// The slot nearest to a time, halves to even.
    static int SlotOf(Decimal seconds);

    /// These act on all registered timers, in the order of registering.
    static void RollTimer();
    static void PauseTimer();
    static void ResumeTimer();
    static bool IsPausing();

    /// Registers the timer, paused. A negative length never ends it.
    void Init(Decimal totalSeconds, int timerType);
    /// Starts from the beginning.
    void Run();
    /// Takes it off the register until the next `Init`.
    void Cancel();
    void Pause() { m_IsPause = true; }
    void Resume() { m_IsPause = false; }
    bool IsRunning() const { return !m_IsPause; }
    /// True once a roll has gone past its length, which cancels it.
    bool hasRunOut() const { return m_HasRunOut; }

    /// An id that is filed twice fires twice. A step timer takes the last id filed as its own.
    void AddTickEvent(Decimal tick, unsigned eventIndex);
    void ClearTickEvent();

    /// The last slot reached, in seconds; -0.01 before the first.
    Decimal GetPassTick() const { return m_PassedTick * dInterval; }
    /// Moves to a slot without firing.
    void SetPassTick(int tick);
    /// The rolls that fired something.
    int passedCount() const { return m_PassedCount; }

    void OnTick();

private:
    void OnTickEventArray();
    void OnTickStepArray();

    int m_Type = TIMER_TYPE_EVENT_ARRAY;
    int m_PassedTick = -1;
    int m_PrePassedTick = 0;
    int m_PassedCount = 0;
    int m_TotalTick = 0;
    unsigned m_DefaultEvent = 0;
    bool m_IsPause = false;
    bool m_HasRunOut = false;
    std::vector<std::vector<unsigned>> m_Events; ///< By slot.
};

} // namespace GameLogic
