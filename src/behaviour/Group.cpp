/*
 * Runs a list of child actions, either at once or as a tween schedule. `Execute` adds up the
 * direct `Wait` children: a sum above zero leads to `Schedule`, otherwise the children run in
 * order within the call. `If` puts a condition before that path, while `Random` bypasses it and
 * runs one child.
 */
#include "behaviour/Group.h"

#include "behaviour/actions/Target.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/utils/RandomUtils.h"
#include "foundation/variables/VariableUtils.h"

namespace QuilloTools::Actions {
namespace {

// Only a direct `Wait` counts. A nested group adds 0, so its parent doesn't wait for it.
float WaitOf(const Ref<IPlayable>& child) {
    return child.As<Wait>() ? child->duration() : 0;
}

template <class Work>
void LogFailure(LogLevel level, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Write(level, error.what());
    }
}

} // namespace

void Group::Describe(TypeBuilder<Group>& type) {
    type.Field("do", &Group::m_Playables);
}

/// By index and with an owner of its own for each, since a child may replace entries, its own too.
template <class Visit>
void Group::ForEachChild(Visit visit) {
    for (std::size_t i = 0; i < m_Playables.size(); ++i) {
        if (const Ref<IPlayable> child = m_Playables[i])
            visit(*child);
    }
}

float Group::duration() const {
    float sum = 0;
    for (const Ref<IPlayable>& child : m_Playables)
        sum += WaitOf(child);
    return sum;
}

void Group::Enter() {
    ForEachChild([](IPlayable& child) { LogFailure(LogLevel::Error, [&] { child.Enter(); }); });
}

void Group::Execute() {
    // Killed even when the new run needs no schedule, so leftovers of the last can't fire into it.
    m_Sequence.Kill();
    LogFailure(LogLevel::Error, [this] {
        // The qualified call sums this list's waits even where a subclass overrides `duration`.
        if (Group::duration() > 0)
            Schedule();
        else
            ForEachChild([](IPlayable& child) { child.Execute(); });
    });
}

void Group::Schedule() {
    m_Sequence = Tween::Sequence(UpdateType::Frame);
    for (const Ref<IPlayable>& child : m_Playables) {
        if (child.As<Wait>())
            m_Sequence.AppendInterval(child->duration());
        else
            m_Sequence.AppendCallback([child] { ExecuteTolerantly(child); });
    }
}

void Group::ExecuteTolerantly(const Ref<IPlayable>& child) {
    LogFailure(LogLevel::Warning, [&] { child->Execute(); });
}

void Group::Exit() {
    ForEachChild([](IPlayable& child) { LogFailure(LogLevel::Warning, [&] { child.Exit(); }); });
}

void Group::Pause() {
    m_Sequence.Pause();
    ForEachChild([](IPlayable& child) { child.Pause(); });
}

void Group::Resume() {
    m_Sequence.Play();
    ForEachChild([](IPlayable& child) { child.Resume(); });
}

Ref<Object> MeanWhile::ReadShorthand(const Reader& reader) {
    const Ref<MeanWhile> group = Make<MeanWhile>();
    group->m_Playables = reader.Read<Playables>();
    return group;
}

void If::Describe(TypeBuilder<If>& type) {
    type.Field("isExecute", &If::m_IsExecute);
}

void If::Execute() {
    if (VariableUtils::GetResult<bool>(m_IsExecute))
        Group::Execute();
}

float Random::duration() const {
    return WaitOf(m_Playable);
}

void Random::Execute() {
    // The pick is kept for `duration`, and the local copy below keeps the child alive if a nested
    // run picks another.
    m_Playable = RandomUtils::Random(m_Playables);
    if (const Ref<IPlayable> picked = m_Playable)
        ExecuteTolerantly(picked);
}

void Wait::Describe(TypeBuilder<Wait>& type) {
    type.Field("duration", &Wait::m_Duration);
}

float Wait::duration() const {
    return FloatOf(m_Duration);
}

} // namespace QuilloTools::Actions
