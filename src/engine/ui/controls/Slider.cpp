/*
 * Holds a number between two bounds and shows it through a handle and an optional fill. Pointer
 * positions and normalized values are turned into the slider's range and end in setValue, which
 * alone rounds, clamps, redraws and notifies.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("value", &Slider::m_Value);
    type.Field("minValue", &Slider::m_MinValue);
    type.Field("maxValue", &Slider::m_MaxValue);
    type.Field("wholeNumbers", &Slider::m_WholeNumbers);
    type.Field("fill", &Slider::m_Fill);
    type.Property("value", &Slider::value, &Slider::setValue);
    type.Property("minValue", &Slider::minValue, &Slider::setMinValue);
    type.Property("maxValue", &Slider::maxValue, &Slider::setMaxValue);
    type.Property("normalizedValue", &Slider::normalizedValue, &Slider::setNormalizedValue);
}

void Slider::setValue(float value) {
    // Clamping comes last, so a bound wins over rounding: with a maximum of 2.5, 2.6 rounds to 3
    // and ends at 2.5.
    value = Clamp(m_WholeNumbers ? RoundHalfEven(value) : value, m_MinValue, m_MaxValue);
    const bool isNew = std::exchange(m_Value, value) != value;
    // Also needed when the value is unchanged, because a moved bound changes its fraction.
    ShowValue();
    if (isNew)
        onValueChanged.Raise(value);
}

float Slider::normalizedValue() const {
    return InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(Lerp(m_MinValue, m_MaxValue, fraction));
}

void Slider::setMinValue(float value) {
    m_MinValue = value;
    // Brings the old value inside the new bound: 0 becomes 2 when the minimum rises to 2, and
    // listeners hear of it.
    setValue(m_Value);
}

void Slider::setMaxValue(float value) {
    m_MaxValue = value;
    setValue(m_Value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Track::OnPointerDown(event);
    // There is no grip as on a scroll bar: the value goes straight to the pointer.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (Accepts(event))
        setNormalizedValue(FractionAt(event));
}

void Slider::ShowValue() const {
    const float fraction = normalizedValue();
    Span(m_Handle, fraction, fraction);
    const Handle<Image> image = m_Fill ? m_Fill->gameObject().GetComponent<Image>() : nullptr;
    if (image && image->fill() != Image::Fill::None)
        image->setFillAmount(fraction);
    else
        Span(m_Fill, 0, fraction);
}

} // namespace Engine
