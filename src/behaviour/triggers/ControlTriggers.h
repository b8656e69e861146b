#pragma once

#include "behaviour/Event.h"

namespace Engine {
class Button;
class Slider;
class Toggle;
} // namespace Engine

// The triggers that listen to a control: the one that they name, or else the one on their own object.
// With neither they never fire.

namespace QuilloTools::Events {

class OnClick : public Event {
public:
    static void Describe(TypeBuilder<OnClick>& type);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    Handle<Button> m_Button;
};

class OnSliderValueChanged : public Event {
public:
    static void Describe(TypeBuilder<OnSliderValueChanged>& type);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    Handle<Slider> m_Slider;
};

/// Fires when the toggle reports a state other than the last one seen.
class OnToggle : public Event {
public:
    static void Describe(TypeBuilder<OnToggle>& type);

protected:
    void OnEnter() override;
    void OnExit() override;

    virtual bool FiresOn(bool /*isOn*/) const { return true; }

private:
    void OnValueChanged(bool isOn);

    Handle<Toggle> m_Toggle;
    bool m_IsOn = false;
};

class OnToggleOn : public OnToggle {
protected:
    bool FiresOn(bool isOn) const override { return isOn; }
};

class OnToggleOff : public OnToggle {
protected:
    bool FiresOn(bool isOn) const override { return !isOn; }
};

} // namespace QuilloTools::Events
