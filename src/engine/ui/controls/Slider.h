#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Track.h"

namespace Engine {

/// A number between two bounds, to drag or just to show.
class Slider : public Track {
public:
    static void Describe(TypeBuilder<Slider>& type);

    /// Raised for changes made by code too.
    Signal<float> onValueChanged;

    float value() const { return m_Value; }
    /// Clamped to the bounds, and rounded when the slider takes whole numbers.
    void setValue(float value);
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    float minValue() const { return m_MinValue; }
    void setMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override { ShowValue(); }

private:
    void ShowValue() const;

    float m_Value = 0;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    /// Stretched up to the value; or, when its image has a fill, filled that far.
    Handle<RectTransform> m_Fill;
};

} // namespace Engine
