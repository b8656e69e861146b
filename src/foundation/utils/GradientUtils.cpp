#include "foundation/utils/GradientUtils.h"

namespace QuilloTools::GradientUtils {
namespace {

/// `channel` takes from an evaluated colour what these keys hold.
template <class T, class Channel>
Keys<T> BlendKeys(const Gradient& l, const Gradient& r, const Keys<T>& (Gradient::*keysOf)() const, Channel channel,
                  float percent) {
    const Keys<T>& left = (l.*keysOf)();
    const Keys<T>& right = (r.*keysOf)();
    Keys<T> blended;
    const auto put = [&](float time, const T& from, const T& to) {
        std::erase_if(blended, [time](const Keyframe<T>& key) { return key.time == time; });
        blended.push_back({time, Lerp(from, to, Clamp01(percent))});
    };
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        if (i < left.size() && i < right.size() && left[i].time == right[i].time) {
            put(left[i].time, left[i].value, right[i].value);
            continue;
        }
        if (i < left.size())
            put(left[i].time, left[i].value, channel(r.Evaluate(left[i].time)));
        if (i < right.size())
            put(right[i].time, channel(l.Evaluate(right[i].time)), right[i].value);
    }
    return blended;
}

template <class T>
float UnusedTime(const Keys<T>& keys) {
    float time = 0;
    while (std::ranges::find(keys, time, &Keyframe<T>::time) != keys.end())
        time += 0.01f;
    return time;
}

} // namespace

Ref<Gradient> BlendGradient(const Gradient& l, const Gradient& r, float percent) {
    const Ref<Gradient> gradient = Make<Gradient>();
    gradient->SetKeys(BlendKeys(l, r, &Gradient::colorKeys, std::identity(), percent),
                      BlendKeys(l, r, &Gradient::alphaKeys, std::mem_fn(&Color::a), percent));
    return gradient;
}

float GetUnusedColorTime(const Gradient& gradient) {
    return UnusedTime(gradient.colorKeys());
}

float GetUnusedAlphaTime(const Gradient& gradient) {
    return UnusedTime(gradient.alphaKeys());
}

} // namespace QuilloTools::GradientUtils
