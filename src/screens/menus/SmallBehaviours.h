#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/variables/IVariable.h"

namespace Engine {
class Animator;
class Toggle;
} // namespace Engine

namespace GameLogic {

/// Keeps another object active for as long as it is enabled itself.
class AutoActiveGameObject : public Component {
public:
    static void Describe(TypeBuilder<AutoActiveGameObject>& type);

protected:
    void OnEnabled() override { Switch(true); }
    void OnDisabled() override { Switch(false); }

private:
    void Switch(bool isOn) const;

    Handle<GameObject> m_Obj;
};

/// The same for a screen effect.
class AutoActiveImageEffect : public Component {
public:
    static void Describe(TypeBuilder<AutoActiveImageEffect>& type);

protected:
    void OnEnabled() override { Switch(true); }
    void OnDisabled() override { Switch(false); }

private:
    void Switch(bool isOn) const;

    Handle<Component> m_ImageEffect;
};

/// Removes the elfin shown as its first child when the player has none chosen.
class DesElfinIfLessThanZero : public Component {
public:
    static void Describe(TypeBuilder<DesElfinIfLessThanZero>& type);

protected:
    void OnEnabled() override;

private:
    Ref<IVariable> m_ElfinIndex;
};

/// Gives every renderer under it one place in the drawing order.
class OverrideSortingLayer : public Component {
public:
    static void Describe(TypeBuilder<OverrideSortingLayer>& type);

protected:
    void OnStarted() override;

private:
    std::string m_LayerName = "Default";
    int m_SortingOrder = 0;
};

/// Switches its target off for the first frame, so that its layout is built anew.
class PnlAchvFix : public Component {
public:
    static void Describe(TypeBuilder<PnlAchvFix>& type);

protected:
    void OnStarted() override;

private:
    Handle<GameObject> m_Target;
};

/// Plays the state "On" or "Off" of the animator beside it, as the toggle beside it stands.
class ToggleAnimation : public Component {
protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnValueChange(bool isOn) const;

    Handle<Toggle> m_Toggle;
    Handle<Animator> m_Animator;
};

} // namespace GameLogic
