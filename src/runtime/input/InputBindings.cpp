/*
 * Polls buttons and axes and turns them into toggle selection or control presses. Both components
 * read an axis through `DirectionOf` and remember in `m_IsAxisInUse` that a push was handled, so a
 * held stick acts once and must return to the dead zone before it acts again. The controls are
 * looked up on the component's own object at the moment of use.
 */
#include "runtime/input/InputBindings.h"

#include <utility>

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "runtime/ui/LongPressButton.h"

namespace QuilloTools {

namespace {

/// -1 or 1, and 0 inside the dead zone.
int DirectionOf(const std::string& axisName) {
    constexpr float DEAD_ZONE = 0.2f;
    const float value = Service<Input>().GetAxisRaw(axisName);
    // Each comparison counts as 0 or 1: 0.5 gives 1 - 0 = 1, -0.5 gives 0 - 1 = -1, and 0.1 gives
    // 0. The limits themselves already count as a push.
    return (value >= DEAD_ZONE) - (value <= -DEAD_ZONE);
}

template <class Control>
Handle<Control> UsableControlOf(const GameObject& object) {
    // Null also for a control that is inactive or not interactable, which lets `PressDown` go on
    // from a disabled button to a toggle.
    const Handle<Control> control = object.GetComponent<Control>();
    return control && control->IsActive() && control->IsInteractable() ? control : nullptr;
}

} // namespace

EnumNames NamesOf(InputAxisBinding::Type) {
    return {{"Button", InputAxisBinding::Type::Button}, {"Axis", InputAxisBinding::Type::Axis}};
}

EnumNames NamesOf(InputKeyBinding::Type) {
    using Kind = InputKeyBinding::Type;
    return {{"Button", Kind::Button}, {"AxisPositive", Kind::AxisPositive}, {"AxisNegative", Kind::AxisNegative}};
}

void InputAxisBinding::Describe(TypeBuilder<InputAxisBinding>& type) {
    type.Field("type", &InputAxisBinding::m_Type);
    type.Field("negative", &InputAxisBinding::m_Negative);
    type.Field("positive", &InputAxisBinding::m_Positive);
    type.Field("axisName", &InputAxisBinding::m_AxisName);
}

void InputAxisBinding::Update() {
    if (const int step = ReadStep())
        MoveSelection(step);
}

int InputAxisBinding::ReadStep() {
    if (m_Type == Type::Axis) {
        const int direction = DirectionOf(m_AxisName);
        // The flag is updated on each read, and a step comes out only if it was clear: readings 0,
        // 1, 1, 0, 1 give steps 0, 1, 0, 0, 1.
        return std::exchange(m_IsAxisInUse, direction != 0) ? 0 : direction;
    }
    const Input& input = Service<Input>();
    if (input.WasButtonPressed(m_Positive))
        return 1;
    return input.WasButtonPressed(m_Negative) ? -1 : 0;
}

void InputAxisBinding::MoveSelection(int step) const {
    const Handle<ToggleGroup> group = gameObject().GetComponent<ToggleGroup>();
    // An object without children must stop here, since the clamp below needs an upper bound of at
    // least 0.
    if (!group || gameObject().childCount() == 0)
        return;
    // With nothing selected, any step selects the first.
    const Handle<Toggle> selected = group->FirstToggleOn();
    // The ends don't wrap: with 3 children and the last, index 2, selected, a step of 1 gives 3,
    // which is clamped back to 2.
    const int place = selected ? selected->gameObject().siblingIndex() + step : 0;
    const Handle<GameObject> child = gameObject().GetChild(std::clamp(place, 0, gameObject().childCount() - 1));
    if (const Handle<Toggle> toggle = child->GetComponent<Toggle>())
        toggle->setIsOn(true);
}

void InputKeyBinding::Describe(TypeBuilder<InputKeyBinding>& type) {
    type.Field("btnType", &InputKeyBinding::m_BtnType);
    type.Field("buttonName", &InputKeyBinding::m_ButtonName);
    type.Field("axisName", &InputKeyBinding::m_AxisName);
}

void InputKeyBinding::Update() {
    if (ExceptButton())
        FollowAxis();
    else if (Service<Input>().WasButtonPressed(m_ButtonName))
        PressDown();
    else if (Service<Input>().WasButtonReleased(m_ButtonName))
        PressUp();
}

void InputKeyBinding::FollowAxis() {
    const int direction = DirectionOf(m_AxisName);
    const int ownDirection = m_BtnType == Type::AxisPositive ? 1 : -1;
    // The flag is cleared only at 0, so `PressUp` runs once for each push that was taken as a
    // press.
    if (direction == 0 && std::exchange(m_IsAxisInUse, false))
        PressUp();
    else if (direction == ownDirection && !std::exchange(m_IsAxisInUse, true))
        PressDown();
}

void InputKeyBinding::PressDown() {
    if (!EventSystem::current())
        return;
    if (const auto longPress = gameObject().GetComponent<LongPressButton>())
        longPress->OnPointerDown({});
    if (const auto button = UsableControlOf<Button>(gameObject()))
        button->onClick.Raise();
    else if (const auto toggle = UsableControlOf<Toggle>(gameObject()))
        toggle->setIsOn(false);
}

void InputKeyBinding::PressUp() {
    // Also while touches are locked, or the press would never end.
    if (const auto longPress = gameObject().GetComponent<LongPressButton>())
        longPress->OnPointerUp({});
}

} // namespace QuilloTools
