/*
 * Connects toggles with buttons, groups and objects. ButtonToggle gathers the active toggles of
 * its group shortly after it is enabled, and each click then steps on from the one that is on.
 * SetToggleGroup hands out a group at start, and ToggleGameObjectActivation mirrors a toggle's
 * state onto an object.
 */
#include "behaviour/selectable/ToggleComponents.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/time/CoroutineManager.h"

namespace QuilloTools {

void ButtonToggle::Describe(TypeBuilder<ButtonToggle>& type) {
    type.Field("group", &ButtonToggle::m_Group);
    type.Field("btnPre", &ButtonToggle::m_BtnPre);
    type.Field("btnNext", &ButtonToggle::m_BtnNext);
    type.Field("isLoop", &ButtonToggle::m_IsLoop);
}

void ButtonToggle::OnCreated() {
    if (m_BtnPre)
        m_BtnPre->onClick.Add(this, [this] { OnClick(true); });
    if (m_BtnNext)
        m_BtnNext->onClick.Add(this, [this] { OnClick(false); });
}

void ButtonToggle::OnEnabled() {
    // The toggles may be made by actions that run as the panel opens.
    const auto collect = [self = Handle(this)] {
        if (self)
            self->CollectToggles();
    };
    // Waits for about one frame, going by the length of the last. The handle tells the callback
    // whether the component is still there by then.
    CoroutineManager::instance().Delay(collect, Time::deltaTime());
}

void ButtonToggle::CollectToggles() {
    m_Toggles = GameUtils::FindObjectsOfType<Toggle>(&m_Group->gameObject());
    std::erase_if(m_Toggles, [this](const Handle<Toggle>& toggle) {
        return toggle->group() != m_Group || !toggle->gameObject().activeSelf();
    });
    m_Index = IndexOfFirstOn();
}

int ButtonToggle::IndexOfFirstOn() const {
    const auto found = std::ranges::find_if(m_Toggles, [](const Handle<Toggle>& toggle) { return toggle->isOn(); });
    return found == m_Toggles.end() ? -1 : static_cast<int>(found - m_Toggles.begin());
}

void ButtonToggle::OnClick(bool pre) {
    if (m_Toggles.empty())
        return;
    const int last = static_cast<int>(m_Toggles.size()) - 1;
    // Asks anew which toggle is on, since it may have changed without these buttons. With four
    // toggles and the last on, next gives 4, which becomes 0 when looping and 3 when not. With
    // none on, next gives 0, and previous gives -2, which becomes 3 or 0.
    m_Index = IndexOfFirstOn() + (pre ? -1 : 1);
    if (m_Index < 0)
        m_Index = m_IsLoop ? last : 0;
    else if (m_Index > last)
        m_Index = m_IsLoop ? 0 : last;
    m_Toggles[m_Index]->setIsOn(true);
}

void SetToggleGroup::Describe(TypeBuilder<SetToggleGroup>& type) {
    type.Field("parent", &SetToggleGroup::m_Parent);
    type.Field("group", &SetToggleGroup::m_Group);
}

void SetToggleGroup::OnStarted() {
    const std::vector<Handle<Toggle>> toggles = m_Parent->GetComponentsInChildren<Toggle>(Inactive::Include);
    for (const Handle<Toggle>& toggle : toggles) {
        // Turned off before joining, so that none brings an on state into the group.
        toggle->setIsOn(false);
        toggle->setGroup(m_Group);
    }
    if (!toggles.empty())
        toggles.front()->setIsOn(true);
}

namespace Components {

void ToggleGameObjectActivation::Describe(TypeBuilder<ToggleGameObjectActivation>& type) {
    type.Field("object", &ToggleGameObjectActivation::m_Object);
    type.Field("toggle", &ToggleGameObjectActivation::m_Toggle);
}

void ToggleGameObjectActivation::OnCreated() {
    if (!m_Toggle)
        return;
    // Applies the present state at once, as the listener hears only of later changes.
    OnValueChanged(m_Toggle->isOn());
    m_Toggle->onValueChanged.Add(this, [this](bool isOn) { OnValueChanged(isOn); });
}

} // namespace Components
} // namespace QuilloTools
