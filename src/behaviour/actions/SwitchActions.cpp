/*
 * Switches scene objects, components and toggles on or off. Activate and SetToggleOn do the shared
 * work and ask a virtual method for the state, which derived actions answer with a constant or a
 * variable. ToggleGameObjectActivation instead follows a toggle between Enter and Exit.
 */
#include "behaviour/actions/SwitchActions.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::Actions {

void Activate::Describe(TypeBuilder<Activate>& type) {
    type.Field("object", &Activate::m_Object);
}

void Activate::Execute() {
    const bool flag = isActive();
    const Value target = m_Object.result();
    // A scene object is tried first. Anything else is switched through its property named enabled,
    // and is left as it is when it has none.
    if (const Handle<GameObject> object = target.AsHandle<GameObject>())
        object->SetActive(flag);
    else if (const Property* enabled = target.object() ? target.object()->type().FindProperty("enabled") : nullptr)
        enabled->Set(*target.object(), flag);
}

void SetActive::Describe(TypeBuilder<SetActive>& type) {
    type.Field("object", &SetActive::m_Object);
    type.Field("isActive", &SetActive::m_IsActive);
}

void ToggleGameObjectActivation::Describe(TypeBuilder<ToggleGameObjectActivation>& type) {
    type.Field("gameObject", &ToggleGameObjectActivation::m_GameObject);
    type.Field("toggle", &ToggleGameObjectActivation::m_Toggle);
}

void ToggleGameObjectActivation::Enter() {
    if (!m_Toggle)
        return;
    // The present state is copied first, because the listener runs only on later changes.
    Mirror(m_Toggle->isOn());
    // The listener holds a bare pointer to this action, so Exit has to remove it.
    m_Toggle->onValueChanged.Add(this, [this](bool isOn) { Mirror(isOn); });
}

void ToggleGameObjectActivation::Exit() {
    if (m_Toggle)
        m_Toggle->onValueChanged.RemoveAllOf(this);
}

void ToggleGameObjectActivation::Mirror(bool isOn) const {
    if (const Handle<GameObject> object = GameUtils::GetObject<GameObject>(m_GameObject.result()))
        object->SetActive(isOn);
}

void SetToggleOn::Describe(TypeBuilder<SetToggleOn>& type) {
    type.Field("toggle", &SetToggleOn::m_Toggle);
}

void SetToggleOn::Execute() {
    if (m_Toggle)
        m_Toggle->setIsOn(isOn());
}

void SetToggle::Describe(TypeBuilder<SetToggle>& type) {
    type.Field("toggle", &SetToggle::m_Toggle);
    type.Field("isOn", &SetToggle::m_IsOn);
}

} // namespace QuilloTools::Actions
