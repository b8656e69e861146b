/*
 * Runs children one after another as a chain of short tweens on the fixed clock. Step schedules
 * one child and passes it to Continue, whose completion callback calls Step again with that child
 * as the previous one. TakeInterval measures how far the last wait ran over and shortens the next.
 * Loop replaces only the link, so that the chain wraps round, and guards it with its exit flag.
 */
#include "behaviour/Sequence.h"

#include <limits>

#include "engine/core/Numbers.h"
#include "engine/scene/Time.h"

namespace QuilloTools::Actions {

constexpr float FOR_EVER = std::numeric_limits<float>::max();

float Sequence::duration() const {
    float sum = 0;
    for (const Ref<IPlayable>& child : m_Playables)
        sum += child ? child->duration() : 0;
    return sum;
}

void Sequence::Execute() {
    m_Sequence.Kill();
    m_Time = -1;
    Step(0, nullptr);
}

void Sequence::Resume() {
    // The fixed clock ran on through the pause, which is no drift to make up for.
    if (!m_Sequence.isPlaying())
        m_Time = -1;
    Group::Resume();
}

void Sequence::Step(std::size_t index, const Ref<IPlayable>& previous) {
    if (index >= m_Playables.size())
        return;
    const float interval = previous ? TakeInterval(*previous) : 0;
    // A child that lasts for ever, such as a Loop, ends the chain here, so what stands after it
    // never runs.
    if (interval >= FOR_EVER)
        return;

    const Ref<IPlayable> child = m_Playables[index];
    m_Sequence = Tween::Sequence(UpdateType::Fixed).AppendInterval(std::max(interval, 0.0f));
    m_Sequence.AppendCallback([child] { ExecuteTolerantly(child); });
    Continue(index + 1, child ? child : Ref<IPlayable>(Make<Action>()));
}

float Sequence::TakeInterval(const IPlayable& previous) {
    const float step = Time::fixedDeltaTime();
    const auto elapsed = static_cast<float>(Time::fixedTime() - m_Time);
    // With a step of 0.02, a wait of 0.5 that took 0.52 gives 0.02, so a next duration of 1
    // becomes 0.98. Both members must be read before they are overwritten below. A negative result
    // is stored as it is, though Step waits 0, so the remaining debt carries over.
    const float correction = m_Time > 0 ? RoundHalfEven((elapsed - m_Interval) / step) * step : 0;
    m_Time = Time::fixedTime();
    m_Interval = previous.duration() - correction;
    return m_Interval;
}

void Sequence::Continue(std::size_t next, Ref<IPlayable> child) {
    m_Sequence.OnComplete([self = Share(this), next, child] { self->Step(next, child); });
}

float Loop::duration() const {
    return FOR_EVER;
}

void Loop::Enter() {
    m_HasExited = false;
    Sequence::Enter();
}

void Loop::Execute() {
    if (!m_HasExited)
        Sequence::Execute();
}

void Loop::Exit() {
    m_HasExited = true;
    m_Sequence.Kill();
    Sequence::Exit();
}

void Loop::Continue(std::size_t next, Ref<IPlayable> child) {
    m_Sequence.SetTarget(this).OnComplete([self = Handle(this), next, child] {
        // Wrapping to 0 still hands over the last child, so its duration passes before the first
        // one runs again.
        if (self)
            self->Step(next < self->m_Playables.size() ? next : 0, child);
    });
}

} // namespace QuilloTools::Actions
