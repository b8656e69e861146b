/*
 * Switches a toggle on and off, shows the object that belongs to its state, and keeps the toggles
 * of a group exclusive. A group stores no list of members: it searches the world and asks each
 * toggle for its group. Switching one on switches the others off through the same setter, so each
 * of them notifies its own listeners.
 */
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::m_IsOn);
    type.Field("group", &Toggle::m_Group);
    type.Field("whenOn", &Toggle::m_WhenOn);
    type.Field("whenOff", &Toggle::m_WhenOff);
    type.Property("isOn", &Toggle::isOn, &Toggle::setIsOn);
}

void Toggle::setIsOn(bool isOn) {
    if (isOn == m_IsOn)
        return;
    // Must be stored before the others are switched off. Their MustStayOn then finds this one on
    // and lets them go; otherwise the one that was on would refuse.
    m_IsOn = isOn || MustStayOn();
    if (m_IsOn)
        SwitchOthersOff();
    ShowState();
    onValueChanged.Raise(m_IsOn);
}

Handle<ToggleGroup> Toggle::group() const {
    const GameObject* parent = gameObject().parent();
    // The search begins at the parent, so a group on the toggle's own object is not found unless
    // it was given.
    return m_Group || !parent ? m_Group : parent->GetComponentInParent<ToggleGroup>();
}

void Toggle::setGroup(Handle<ToggleGroup> group) {
    m_Group = std::move(group);
    if (m_IsOn)
        SwitchOthersOff();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event))
        setIsOn(!m_IsOn);
}

void Toggle::OnEnabled() {
    // If two toggles of a group are stored as on, the first to be enabled switches the other off,
    // even while that is inactive.
    if (m_IsOn)
        SwitchOthersOff();
    ShowState();
}

void Toggle::SwitchOthersOff() {
    const Handle<ToggleGroup> ownGroup = group();
    if (!ownGroup)
        return;
    for (const Handle<Toggle>& other : ownGroup->toggles()) {
        if (other && other.get() != this)
            other->setIsOn(false);
    }
}

bool Toggle::MustStayOn() const {
    const Handle<ToggleGroup> ownGroup = group();
    // An inactive toggle may always go off, even as the last one on.
    if (!ownGroup || ownGroup->allowSwitchOff() || !IsActive())
        return false;
    return std::ranges::none_of(ownGroup->toggles(),
                                [this](const Handle<Toggle>& other) { return other.get() != this && other->m_IsOn; });
}

void Toggle::ShowState() const {
    if (m_WhenOn)
        m_WhenOn->SetActive(m_IsOn);
    if (m_WhenOff)
        m_WhenOff->SetActive(!m_IsOn);
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::m_AllowSwitchOff);
}

std::vector<Handle<Toggle>> ToggleGroup::toggles() const {
    std::vector<Handle<Toggle>> members = World::FindComponents<Toggle>(Inactive::Include);
    std::erase_if(members, [this](const Handle<Toggle>& toggle) { return !toggle || toggle->group().get() != this; });
    return members;
}

Handle<Toggle> ToggleGroup::FirstToggleOn() const {
    for (const Handle<Toggle>& toggle : toggles()) {
        if (toggle->isOn())
            return toggle;
    }
    return nullptr;
}

} // namespace Engine
