#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Framework.h"

namespace Engine {
class Button;
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace QuilloTools {

/// Two buttons that step through the toggles of a group. The toggles are those shown when it was last enabled.
class ButtonToggle : public Component {
public:
    static void Describe(TypeBuilder<ButtonToggle>& type);

    /// Turns on the previous toggle, or the next.
    void OnClick(bool pre);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void CollectToggles();
    /// -1 when all are off.
    int IndexOfFirstOn() const;

    Handle<ToggleGroup> m_Group;
    Handle<Button> m_BtnPre;
    Handle<Button> m_BtnNext;
    bool m_IsLoop = false;

    int m_Index = 0;
    std::vector<Handle<Toggle>> m_Toggles;
};

/// Puts every toggle under a parent into one group, and turns the first on.
class SetToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<SetToggleGroup>& type);

protected:
    void OnStarted() override;

private:
    Handle<GameObject> m_Parent;
    Handle<ToggleGroup> m_Group;
};

namespace Components {

/// Keeps an object active exactly while a toggle is on.
class ToggleGameObjectActivation : public Component {
public:
    static void Describe(TypeBuilder<ToggleGameObjectActivation>& type);

    void OnValueChanged(bool isOn) { m_Object->SetActive(isOn); }

protected:
    void OnCreated() override;

private:
    Handle<GameObject> m_Object;
    Handle<Toggle> m_Toggle;
};

} // namespace Components
} // namespace QuilloTools
