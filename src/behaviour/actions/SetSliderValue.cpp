#include "behaviour/actions/SetSliderValue.h"

#include <cmath>
#include <optional>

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

/// Each lap fills the gauge from where the last one left it to 1 in `lapSeconds`, and at its end shows 1 and then 0,
/// just as a tween of its own would. Laps that end within one update show that pair once, so that the cost does not
/// grow with their number.
template <class Gauge>
Tween SetSliderValue::LapsAfterTheFirst(const Handle<Gauge>& gauge, float (Gauge::*get)() const,
                                        void (Gauge::*set)(float), double count, float lapSeconds) {
    struct Progress {
        double ended = 0;
        std::optional<float> start; ///< Where the lap under way began, read as it begins.
    };
    const auto progress = std::make_shared<Progress>();
    const auto show = [=](double seconds) {
        Gauge& target = *gauge;
        const double ended = std::min(count, std::floor((seconds + Tween::TOLERANCE) / lapSeconds));
        if (ended > progress->ended) {
            (target.*set)(1);
            (target.*set)(0);
            progress->ended = ended;
            progress->start.reset();
        }
        if (ended == count)
            return;
        if (!progress->start)
            progress->start = (target.*get)();
        const float done =
            EvaluateEase(Ease::Linear, static_cast<float>(std::max(seconds - ended * lapSeconds, 0.0) / lapSeconds));
        (target.*set)(done == 1 ? 1.f : Lerp(*progress->start, 1.f, done));
    };
    return Tween::Track(gauge, count * lapSeconds, show);
}

template <class Gauge>
void SetSliderValue::Move(const Handle<Gauge>& gauge, float (Gauge::*get)() const, void (Gauge::*set)(float)) {
    const auto setter = [gauge, set](float value) { return [=] { ((*gauge).*set)(value); }; };
    const float goal = FloatOf(m_Percent);
    const float seconds = duration();
    m_Tweener.Complete();
    // Endless laps would never show their end.
    if (seconds <= 0 || !std::isfinite(goal))
        return setter(goal)();
    if (goal <= 1) {
        // A curve need not end on 1.
        m_Tweener = Tween::To(gauge, get, set, goal, seconds).SetEase(CurveOf(m_Curve)).OnComplete(setter(goal));
        return;
    }

    const float laps = std::trunc(goal);
    const float remainder = goal - laps;
    const float lapSeconds = seconds / goal;
    const auto stretch = [&](float end, float length) {
        return Tween::To(gauge, get, set, end, lapSeconds * length).SetEase(Ease::Linear);
    };
    m_Tweener = Tween::Sequence().SetTarget(gauge).SetEase(CurveOf(m_Curve));
    m_Tweener.Append(stretch(1, 1 - ((*gauge).*get)()).OnComplete(setter(0)));
    if (laps > 1)
        m_Tweener.Append(LapsAfterTheFirst(gauge, get, set, laps - 1, lapSeconds));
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
