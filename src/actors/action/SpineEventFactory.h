#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// The base of the completion actions, one of which may run when an animation of an actor's action ends.
/// `EditorData::SpineEventName` lists them; CompletionActions.cpp has the rest of the family.
class DoNothing : public Object {
public:
    virtual void Init() {}
    virtual void Do() {}

    void SetIdx(int idx) { m_Idx = idx; }
    void SetGameObject(Handle<GameObject> obj) { m_GameObject = std::move(obj); }

protected:
    int m_Idx = -1;
    Handle<GameObject> m_GameObject;
};

void RegisterCompletionActions();

/// Holds one completion action of every kind, bound to its actor.
class SpineEventFactory : public Component {
public:
    using Callback = std::function<void()>;

    /// Empty when the object has no factory.
    static Callback GetFunction(const Handle<GameObject>& obj, int idx);

    void Init();
    /// Binds the actions to an actor index.
    void SetIdx(int idx);
    /// Empty, and logged, for an index that names no action.
    Callback GetFunc(int idx) const;
    int DataCount() const { return static_cast<int>(m_EventObjects.size()); }

protected:
    void OnStarted() override { Init(); }

private:
    void BindActions() const;

    int m_Idx = -1;
    std::vector<Ref<DoNothing>> m_EventObjects;
};

} // namespace GameLogic
