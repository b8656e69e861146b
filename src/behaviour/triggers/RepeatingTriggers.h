#pragma once

#include "behaviour/Event.h"

// The triggers that fire again and again from entering on, whether or not their object is active.

namespace QuilloTools::Events {

class OnPeriod : public Event {
public:
    static void Describe(TypeBuilder<OnPeriod>& type);

    /// Seconds to the first firing, and between two.
    float frequency = 0;

protected:
    void OnEnter() override;
    void OnExit() override { m_Repetition.Stop(); }

private:
    static Task Repeat(Handle<OnPeriod> self);

    TaskHandle m_Repetition;
};

/// Fires while a touch is down, with a short rest after each firing.
/// All of them share one loop: only the first to be entered fires, and the exit of any ends it.
class OnTap : public Event {
protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void Step();

    float m_HardTime = 0.1f;
    float m_TapTime = 0;
};

} // namespace QuilloTools::Events
