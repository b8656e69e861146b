/*
 * Moves a component through its life, with flags that record how far it has come. `CreateIfDue`
 * gives the one `OnCreated`, and `RefreshRunning` compares what the flags and the object call for
 * with `m_IsRunning`, then joins or leaves the schedule and tells the component. Nothing runs
 * before it was created, so `CreateIfDue` has to come first.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/ComponentSchedule.h"
#include "engine/scene/WorldState.h"

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::m_Enabled);
    type.Property("enabled", &Component::enabled, &Component::setEnabled);
    type.Property("name", &Component::name);
}

GameObject& Component::gameObject() const {
    if (!m_GameObject)
        ThrowNullReference();
    return *m_GameObject;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

const std::string& Component::name() const {
    return gameObject().name();
}

void Component::setEnabled(bool enabled) {
    // Before creation or on an inactive object this only stores the wish, which a later
    // `RefreshRunning` takes up.
    m_Enabled = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    // Only queued, so a component may destroy itself in the middle of its own callback.
    Service<WorldState>().doomedComponents.push_back(this);
}

TaskHandle Component::StartTask(Task task) {
    const auto canRunTasks = [this] { return !m_IsDying && gameObject().activeInHierarchy(); };
    if (!canRunTasks())
        return {};
    const TaskHandle started = TaskRunner::Start(std::move(task));
    // The task has already run up to its first wait and may have deactivated the object. It was
    // not in `m_Tasks` then, so `StopAllTasks` would have missed it.
    if (!canRunTasks())
        started.Stop();
    // Finished tasks are dropped at each start, or the list would keep growing.
    std::erase_if(m_Tasks, [](const TaskHandle& earlier) { return !earlier.isRunning(); });
    m_Tasks.push_back(started);
    return started;
}

void Component::StopAllTasks() {
    // The list is emptied first, so a task that stops may come back to it without disturbing the
    // loop.
    for (const TaskHandle& task : std::exchange(m_Tasks, {}))
        task.Stop();
}

void Component::CreateIfDue() {
    if (m_WasCreated || m_IsDying || !m_GameObject || !m_GameObject->activeInHierarchy())
        return;
    // Set before the call, so that neither a re-entrant activation nor an exception leads to a
    // second `OnCreated`.
    m_WasCreated = true;
    Call(&Component::OnCreated);
}

void Component::RefreshRunning() {
    // `m_WasCreated` stands first because it implies that there is an object to ask.
    const bool shouldRun = m_WasCreated && m_Enabled && !m_IsDying && m_GameObject->activeInHierarchy();
    if (shouldRun == m_IsRunning)
        return;
    // Set before the callback: if `OnEnabled` disables the component, the nested call sees it
    // running and takes it out again.
    m_IsRunning = shouldRun;
    if (shouldRun) {
        Service<ComponentSchedule>().Add(*this);
        Call(&Component::OnEnabled);
    } else {
        Service<ComponentSchedule>().Remove(*this);
        Call(&Component::OnDisabled);
    }
}

void Component::NotifyDestroyed() {
    StopAllTasks();
    if (m_GameObject->isInWorld())
        Call(&Component::OnDestroyed);
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

void Component::LogFailure(const std::exception& error) const {
    Log::Error("{} of \"{}\": {}", type().name(), gameObject().path(), error.what());
}

} // namespace Engine
