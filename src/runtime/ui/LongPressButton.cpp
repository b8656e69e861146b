/*
 * Turns pointer events on a button into signals for the press, the hold and the release.
 * OnPointerDown notes the time and sets m_Flag, Update raises onPress while the flag stands, and
 * OnPointerUp clears it. Without a Button beside it nothing is raised.
 */
#include "runtime/ui/LongPressButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"

namespace QuilloTools {

void LongPressButton::Describe(TypeBuilder<LongPressButton>& type) {
    type.Field("longPressIncludePointerDown", &LongPressButton::longPressIncludePointerDown);
    type.Field("delta", &LongPressButton::delta);
}

void LongPressButton::OnCreated() {
    m_Button = gameObject().GetComponent<Button>();
}

bool LongPressButton::IsActive() const {
    return m_Button && m_Button->IsActive();
}

bool LongPressButton::IsInteractable() const {
    return m_Button && m_Button->IsInteractable();
}

void LongPressButton::OnPointerDown(const PointerEvent&) {
    if (!IsActive() || !IsInteractable())
        return;
    // Unscaled, so a hold is also timed while the game's time scale is 0.
    m_PressStartTime = Time::unscaledTime();
    m_Flag = true;
    onPressDown.Raise();
    if (longPressIncludePointerDown)
        onPress.Raise(true);
}

void LongPressButton::Update() {
    // With a delta of 0.75, a press begun at 10 gives false at 10.75 and true at 10.8. While the
    // button is not interactable nothing is raised, but the time goes on counting.
    if (m_Flag && IsInteractable())
        onPress.Raise(Time::unscaledTime() - m_PressStartTime > delta);
}

void LongPressButton::OnPointerUp(const PointerEvent&) {
    // Whatever the button's state: otherwise the press would go on by itself once the button is usable again.
    m_Flag = false;
    if (IsActive() && IsInteractable())
        onPressUp.Raise();
}

} // namespace QuilloTools
