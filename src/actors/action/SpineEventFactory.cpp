/*
 * Builds one completion action for each name in the editor's list and hands them out by index as
 * callbacks. Init fills the list once, BindActions ties the actions to the actor, and GetFunc
 * wraps one for later use.
 */
#include "actors/action/SpineEventFactory.h"

#include "battle/designer/EditorData.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"

namespace GameLogic {

SpineEventFactory::Callback SpineEventFactory::GetFunction(const Handle<GameObject>& obj, int idx) {
    const auto factory = obj ? obj->GetComponent<SpineEventFactory>() : nullptr;
    return factory ? factory->GetFunc(idx) : nullptr;
}

void SpineEventFactory::Init() {
    const Handle<EditorData> names = EditorData::Instance();
    if (!m_EventObjects.empty() || !names)
        return;
    for (const std::string& name : names->SpineEventName) {
        const Type* kind = TypeRegistry::Find(name);
        const bool isAction = kind && kind->Is(TypeOf<DoNothing>());
        // An unknown name still takes a slot, so that indices keep matching SpineEventName.
        m_EventObjects.push_back(isAction ? kind->Create().As<DoNothing>() : nullptr);
    }
    BindActions();
}

void SpineEventFactory::SetIdx(int idx) {
    m_Idx = idx;
    // A list already built is rebound here, and Init then returns early; an empty one is skipped
    // here and bound by Init. Either way the actions are initialised once per call.
    BindActions();
    Init();
}

void SpineEventFactory::BindActions() const {
    for (const Ref<DoNothing>& action : m_EventObjects) {
        if (!action)
            continue;
        action->SetIdx(m_Idx);
        action->SetGameObject(&gameObject());
        action->Init();
    }
}

SpineEventFactory::Callback SpineEventFactory::GetFunc(int idx) const {
    if (idx >= 0 && idx < DataCount() && m_EventObjects[idx])
        return [action = m_EventObjects[idx]] { action->Do(); };
    Log::Error("{}: there is no completion action {}", name(), idx);
    return nullptr;
}

} // namespace GameLogic
