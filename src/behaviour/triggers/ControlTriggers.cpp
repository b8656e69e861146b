/*
 * Runs a trigger's actions when a control reports something. OnEnter finds the control and
 * subscribes with the trigger as owner, and OnExit removes what that owner subscribed.
 */
#include "behaviour/triggers/ControlTriggers.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace QuilloTools::Events {
namespace {

// Stores the control it finds in the handle, so that OnExit reaches the same one. An expired
// handle is not filled again, as its control was known once and is gone.
template <class Control>
Control& Resolve(Handle<Control>& control, const Component& trigger) {
    if (!control && !control.isExpired())
        control = trigger.gameObject().GetComponent<Control>();
    return *control;
}

} // namespace

void OnClick::Describe(TypeBuilder<OnClick>& type) {
    type.Field("button", &OnClick::m_Button);
}

void OnClick::OnEnter() {
    Resolve(m_Button, *this).onClick.Add(this, [this] { Execute(); });
}

void OnClick::OnExit() {
    m_Button->onClick.RemoveAllOf(this);
}

void OnSliderValueChanged::Describe(TypeBuilder<OnSliderValueChanged>& type) {
    type.Field("slider", &OnSliderValueChanged::m_Slider);
}

void OnSliderValueChanged::OnEnter() {
    Resolve(m_Slider, *this).onValueChanged.Add(this, [this](float) { Execute(); });
}

void OnSliderValueChanged::OnExit() {
    m_Slider->onValueChanged.RemoveAllOf(this);
}

void OnToggle::Describe(TypeBuilder<OnToggle>& type) {
    type.Field("toggle", &OnToggle::m_Toggle);
}

void OnToggle::OnEnter() {
    m_IsOn = Resolve(m_Toggle, *this).isOn();
    m_Toggle->onValueChanged.Add(this, [this](bool isOn) { OnValueChanged(isOn); });
}

void OnToggle::OnExit() {
    m_Toggle->onValueChanged.RemoveAllOf(this);
}

void OnToggle::OnValueChanged(bool isOn) {
    // The new state is stored even if FiresOn declines it: OnToggleOn notes an off without firing,
    // and so can fire at the next on.
    if (std::exchange(m_IsOn, isOn) != isOn && FiresOn(isOn))
        Execute();
}

} // namespace QuilloTools::Events
