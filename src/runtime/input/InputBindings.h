#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

// Key navigation of the UI. An axis acts like a button: once for each push.

namespace QuilloTools {

/// Moves the selection of the toggle group on its object, with two buttons or an axis.
class InputAxisBinding : public Component {
public:
    enum class Type { Button, Axis };

    static void Describe(TypeBuilder<InputAxisBinding>& type);

protected:
    void Update() override;

private:
    /// -1, 0 or 1.
    int ReadStep();
    void MoveSelection(int step) const;

    Type m_Type = Type::Button;
    std::string m_Negative;
    std::string m_Positive;
    std::string m_AxisName;
    bool m_IsAxisInUse = false;
};

/// Turns a button, or one direction of an axis, into a press of the control on its object.
class InputKeyBinding : public Component {
public:
    enum class Type { Button, AxisPositive, AxisNegative };

    static void Describe(TypeBuilder<InputKeyBinding>& type);

    bool ExceptButton() const { return m_BtnType != Type::Button; }

    /// Starts a long press, then clicks the button or, without one, switches the toggle off.
    void PressDown();
    void PressUp();

protected:
    void Update() override;

private:
    void FollowAxis();

    Type m_BtnType = Type::Button;
    std::string m_ButtonName;
    std::string m_AxisName;
    bool m_IsAxisInUse = false;
};

} // namespace QuilloTools
