#pragma once

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"

namespace Engine {
class Toggle;
}

// The actions that switch something on or off. An empty or dead target makes each do nothing.

namespace QuilloTools::Actions {

/// Activates a scene object, or enables a component.
class Activate : public Action {
public:
    static void Describe(TypeBuilder<Activate>& type);

    void Execute() override;

protected:
    virtual bool isActive() const { return true; }

    Target m_Object;
};

class Deactivate : public Activate {
protected:
    bool isActive() const override { return false; }
};

class SetActive : public Activate {
public:
    static void Describe(TypeBuilder<SetActive>& type);

protected:
    bool isActive() const override { return BoolOf(m_IsActive); }

private:
    Ref<IVariable> m_IsActive;
};

/// Keeps an object active while a toggle is on, from `Enter` to `Exit`.
class ToggleGameObjectActivation : public Action {
public:
    static void Describe(TypeBuilder<ToggleGameObjectActivation>& type);

    void Enter() override;
    void Exit() override;

private:
    void Mirror(bool isOn) const;

    Target m_GameObject;
    Handle<Toggle> m_Toggle;
};

/// The toggle's listeners see the change.
class SetToggleOn : public Action {
public:
    static void Describe(TypeBuilder<SetToggleOn>& type);

    void Execute() override;

protected:
    virtual bool isOn() const { return true; }

    Handle<Toggle> m_Toggle;
};

class SetToggleOff : public SetToggleOn {
protected:
    bool isOn() const override { return false; }
};

class SetToggle : public SetToggleOn {
public:
    static void Describe(TypeBuilder<SetToggle>& type);

protected:
    bool isOn() const override { return BoolOf(m_IsOn); }

private:
    Ref<IVariable> m_IsOn;
};

} // namespace QuilloTools::Actions
