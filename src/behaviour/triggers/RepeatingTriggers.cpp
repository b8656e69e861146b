/*
 * Fires triggers repeatedly: OnPeriod runs a task against a fixed schedule, while OnTap counts its
 * rest in a loop registered by name.
 */
#include "behaviour/triggers/RepeatingTriggers.h"

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "runtime/time/LoopManager.h"

namespace QuilloTools::Events {

constexpr std::string_view TAP_LOOP = "Tap";

void OnPeriod::Describe(TypeBuilder<OnPeriod>& type) {
    type.Field("frequency", &OnPeriod::frequency);
}

void OnPeriod::OnEnter() {
    m_Repetition = TaskRunner::Start(Repeat(this));
}

Task OnPeriod::Repeat(Handle<OnPeriod> self) {
    // Counted from the start, so that a frame's lateness does not add up.
    for (double due = Time::time(); self;) {
        // With a frequency of 0.5 and a start at 10, the due times are 10.5 and 11. Waking late at
        // 10.52 leaves a wait of only 0.48.
        due += self->frequency;
        co_await WaitSeconds(static_cast<float>(due - Time::time()));
        Guarded("OnPeriod", [&] { self->Execute(); });
    }
}

void OnTap::OnEnter() {
    LoopManager::instance().RegLoop(TAP_LOOP, [self = Handle(this)](float) { self->Step(); });
}

void OnTap::OnExit() {
    LoopManager::instance().UnregLoop(TAP_LOOP);
}

void OnTap::Step() {
    // The rest also counts from entering, so a touch does not fire until that first rest is over.
    if (m_TapTime < m_HardTime) {
        m_TapTime += Time::deltaTime();
    } else if (Service<Input>().touchCount() > 0) {
        Execute();
        m_TapTime = 0;
    }
}

} // namespace QuilloTools::Events
