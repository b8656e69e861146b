/*
 * Runs each pass over one list of components that callbacks may change meanwhile. A component
 * knows its slot, so removing it only empties that slot, and the others stay in place until the
 * next pass closes the gaps. The passes skip what has not started, so `RunStarts` must come first
 * for a new component to take part.
 */
#include "engine/scene/ComponentSchedule.h"

namespace Engine {

void ComponentSchedule::Add(Component& component) {
    component.m_ScheduleSlot = m_Running.size();
    m_Running.push_back(&component);
    // One that is disabled and enabled again before its start is listed twice; `RunStarts` passes
    // over the second entry.
    if (!component.m_WasStarted)
        m_Unstarted.push_back(&component);
}

void ComponentSchedule::Remove(Component& component) {
    m_Running[component.m_ScheduleSlot] = nullptr;
    m_HasGaps = true;
}

void ComponentSchedule::RunStarts() {
    // The size is read anew each time, so components added by a start are reached in this same
    // loop.
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* component = m_Unstarted[i].get();
        if (component && component->m_IsRunning && !component->m_WasStarted) {
            component->m_WasStarted = true;
            component->Call(&Component::OnStarted);
        }
    }
    m_Unstarted.clear();
}

template <class Callback>
void ComponentSchedule::ForEachStarted(Callback callback) {
    CloseGaps();
    // Fixed beforehand, so a component enabled during the pass waits for the next one. An index is
    // used because adding may move the list's memory.
    const std::size_t count = m_Running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_Running[i];
        if (!component || !component->m_WasStarted)
            continue;
        // Caught for each component, so one failure does not keep the rest from their turn.
        try {
            callback(*component);
        } catch (const std::exception& error) {
            component->LogFailure(error);
        }
    }
}

void ComponentSchedule::RunFixedUpdates() {
    ForEachStarted([](Component& component) { component.FixedUpdate(); });
}

void ComponentSchedule::RunUpdates() {
    ForEachStarted([](Component& component) { component.Update(); });
}

void ComponentSchedule::RunAnimation(AnimationPass pass) {
    ForEachStarted([pass](Component& component) { component.Animate(pass); });
}

void ComponentSchedule::RunLateUpdates() {
    ForEachStarted([](Component& component) { component.LateUpdate(); });
}

void ComponentSchedule::CloseGaps() {
    if (!m_HasGaps)
        return;
    m_HasGaps = false;
    // Keeps the order but shifts the slots: in A, gap, C, the last moves from 2 to 1 and must be
    // told so, or `Remove` would empty the wrong one.
    std::erase(m_Running, nullptr);
    for (std::size_t i = 0; i < m_Running.size(); ++i)
        m_Running[i]->m_ScheduleSlot = i;
}

} // namespace Engine
