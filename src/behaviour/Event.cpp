/*
 * Passes a trigger's life cycle on to its tree of actions. Creation and the first pre-warm slice
 * both lead to `Enter`, which acts once, lists the trigger in `Nice` and enters the tree.
 * `Execute` raises the invoker, then calls the hook, then runs the tree. On destruction the
 * trigger leaves the list before it exits.
 */
#include "behaviour/Event.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/Nice.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::Events {

void Event::Describe(TypeBuilder<Event>& type) {
    type.Field("do", &Event::m_Group);
    type.Method("Execute", &Event::Execute);
}

EventInvoker* Event::OnEvent(const Handle<GameObject>& object, const Type& eventKind) {
    const Handle<Event> event = GameUtils::GetOrAddComponent(*object, eventKind).As<Event>();
    return event ? &event->m_Invoker : nullptr;
}

void Event::Enter() {
    // The flag is set before any work, so a nested `Enter` returns at once.
    if (std::exchange(m_HasEnter, true))
        return;
    m_Nice = &Nice::instance();
    m_Nice->events.emplace_back(this);
    CallHook(&Event::OnEnter);
    if (m_Group)
        m_Group->Enter();
}

void Event::Execute() {
    m_Invoker.Raise(*this);
    CallHook(&Event::OnExecute);
    if (m_Group)
        m_Group->Execute();
}

void Event::Exit() {
    CallHook(&Event::OnExit);
    if (m_Group)
        m_Group->Exit();
}

void Event::Pause() {
    if (m_Group)
        m_Group->Pause();
}

void Event::Resume() {
    if (m_Group)
        m_Group->Resume();
}

void Event::PreWarm(int slice) {
    if (slice == 0)
        Enter();
}

void Event::OnDestroyed() {
    LeaveRegistry();
    Exit();
}

void Event::LeaveRegistry() {
    // Null when `Enter` never ran.
    if (m_Nice)
        std::erase(m_Nice->events, Handle<IPlayable>(this));
}

void Event::CallHook(void (Event::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception&) {
        // A trigger that lacks its control just never fires.
    }
}

} // namespace QuilloTools::Events
