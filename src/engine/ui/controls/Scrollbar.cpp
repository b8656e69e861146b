/*
 * Keeps a value and a handle size, both clamped to between 0 and 1, and lays the handle out again
 * after each change. A press records where the handle is held. Drags subtract that grip, so the
 * handle doesn't jump under the pointer.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Field("value", &Scrollbar::m_Value);
    type.Field("size", &Scrollbar::m_Size);
    type.Property("value", &Scrollbar::value, &Scrollbar::setValue);
    type.Property("size", &Scrollbar::size, &Scrollbar::setSize);
}

void Scrollbar::setValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before)
        onValueChanged.Raise(m_Value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    m_Value = Clamp01(value);
    ShowValue();
}

void Scrollbar::setSize(float size) {
    m_Size = Clamp01(size);
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Track::OnPointerDown(event);
    if (!Accepts(event))
        return;
    // A press beside the handle brings its middle there.
    m_Grip = FractionAt(event) - HandleStart();
    if (m_Grip < 0 || m_Grip > m_Size) {
        m_Grip = m_Size / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The start of the handle has only 1 - size to travel: with size 0.2 and grip 0.1, a pointer
    // at 0.5 gives 0.4 / 0.8 = 0.5. At size 1 this would divide by zero.
    if (Accepts(event) && m_Size < 1)
        setValue((FractionAt(event) - m_Grip) / (1 - m_Size));
}

void Scrollbar::ShowValue() const {
    Span(m_Handle, HandleStart(), HandleStart() + m_Size);
}

} // namespace Engine
