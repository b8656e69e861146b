#pragma once

#include "behaviour/Group.h"
#include "engine/core/Signal.h"
#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"
#include "runtime/scenes/IPreWarm.h"

namespace QuilloTools {
class Nice;
}

namespace QuilloTools::Events {

class Event;

/// Lets code listen to a trigger. It is raised before the tree runs, and a listener's exception stops the run.
using EventInvoker = Signal<Event&>;

/// A trigger: a component that runs its tree of actions, written as its "do" list, at a moment that its kind chooses.
/// It is entered once, when it is created or pre-warmed, and exited when it is destroyed.
class Event : public Component, public IPlayable, public IPreWarm {
public:
    static void Describe(TypeBuilder<Event>& type);

    /// The invoker of the object's trigger of that kind, which is added when there is none. Null for a component that
    /// is no trigger. The pointer lasts as long as the trigger.
    static EventInvoker* OnEvent(const Handle<GameObject>& object, const Type& eventKind);
    template <class Kind>
    static EventInvoker* OnEvent(const Handle<GameObject>& object) {
        return OnEvent(object, TypeOf<Kind>());
    }

    /// The root's own list: replacing an entry changes the tree. The new entry is not entered.
    Actions::Group::Playables& playables() { return m_Group->playables(); }

    /// The root's direct children of one kind.
    template <class T>
    std::vector<Ref<T>> GetPlayables() const {
        return m_Group->GetPlayables<T>();
    }

    float duration() const final { return m_Group ? m_Group->duration() : 0; }
    void Enter() final;
    void Execute() final;
    void Exit() final;
    void Pause() final;
    void Resume() final;

    void PreWarm(int slice) override;

protected:
    /// A kind subscribes in `OnEnter` and unsubscribes in `OnExit`. What these three throw is dropped without a log.
    virtual void OnEnter() {}
    virtual void OnExecute() {}
    virtual void OnExit() {}

    void OnCreated() override { Enter(); }
    void OnDestroyed() override;

    void LeaveRegistry();

private:
    void CallHook(void (Event::*hook)());

    Ref<Actions::Group> m_Group = Make<Actions::MeanWhile>();
    Handle<Nice> m_Nice;
    bool m_HasEnter = false;
    EventInvoker m_Invoker;
};

} // namespace QuilloTools::Events
