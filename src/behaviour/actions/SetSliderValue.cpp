#include "behaviour/actions/SetSliderValue.h"

#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::Actions {

void SetSliderValue::Describe(TypeBuilder<SetSliderValue>& type) {
    type.Field("object", &SetSliderValue::m_Object);
    type.Field("percent", &SetSliderValue::m_Percent);
    type.Field("duration", &SetSliderValue::m_Duration);
    type.Field("curve", &SetSliderValue::m_Curve);
}

template <class Gauge>
void SetSliderValue::Move(const Handle<Gauge>& gauge, float (Gauge::*get)() const, void (Gauge::*set)(float)) {
    const auto setter = [gauge, set](float value) { return [=] { ((*gauge).*set)(value); }; };
    const float goal = FloatOf(m_Percent);
    const float seconds = duration();
    m_Tweener.Complete();
    if (seconds <= 0)
        return setter(goal)();
    if (goal <= 1) {
        // A curve need not end on 1.
        m_Tweener = Tween::To(gauge, get, set, goal, seconds).SetEase(CurveOf(m_Curve)).OnComplete(setter(goal));
        return;
    }

    const int laps = TruncateToInt(goal);
    const float remainder = goal - static_cast<float>(laps);
    const float lapSeconds = seconds / goal;
    const auto stretch = [&](float end, float length) {
        return Tween::To(gauge, get, set, end, lapSeconds * length).SetEase(Ease::Linear);
    };
    m_Tweener = Tween::Sequence().SetTarget(gauge).SetEase(CurveOf(m_Curve));
    for (int lap = 0; lap < laps; ++lap)
        m_Tweener.Append(stretch(1, lap == 0 ? 1 - ((*gauge).*get)() : 1).OnComplete(setter(0)));
    m_Tweener.Append(stretch(remainder, remainder));
}

void SetSliderValue::Execute() {
    const Value target = m_Object.result();
    if (const Handle<Slider> slider = GameUtils::GetObject<Slider>(target))
        Move(slider, &Slider::value, &Slider::setValue);
    else if (const Handle<Image> image = GameUtils::GetObject<Image>(target))
        Move(image, &Image::fillAmount, &Image::setFillAmount);
}

} // namespace QuilloTools::Actions
