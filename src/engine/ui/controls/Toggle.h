#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    /// Raised for changes made by code too. The toggle that a group switches off reports before the one that went on.
    Signal<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    /// The last active toggle that is on in a group that must have one stays on, and reports that again.
    void setIsOn(bool isOn);

    /// The group it was given, or else the nearest one above its object; none when there is neither.
    Handle<ToggleGroup> group() const;
    void setGroup(Handle<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void SwitchOthersOff();
    bool MustStayOn() const;
    void ShowState() const;

    bool m_IsOn = false;
    Handle<ToggleGroup> m_Group;
    /// Each is active only in its state.
    Handle<GameObject> m_WhenOn;
    Handle<GameObject> m_WhenOff;
};

/// At most one of its toggles is on.
class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    bool allowSwitchOff() const { return m_AllowSwitchOff; }

    /// In the scene's order, inactive ones included.
    std::vector<Handle<Toggle>> toggles() const;
    /// None when all are off.
    Handle<Toggle> FirstToggleOn() const;

private:
    bool m_AllowSwitchOff = false;
};

} // namespace Engine
