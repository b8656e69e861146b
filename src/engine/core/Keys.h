#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Maths.h"

namespace Engine {

/// A value at a time. The ease shapes the way to the next key. In content: [time, value] or [time, value, "ease"].
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

/// In order of time.
template <class T>
using Keys = std::vector<Keyframe<T>>;

/// The index of the last key at or before `time`, or 0 when all come later.
template <class T>
size_t KeyIndexAt(const Keys<T>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    return next == keys.begin() ? 0 : next - keys.begin() - 1;
}

/// The first and the last value hold beyond the ends. There must be a key.
template <class T>
T SampleKeys(const Keys<T>& keys, float time) {
    const size_t index = KeyIndexAt(keys, time);
    const Keyframe<T>& from = keys[index];
    if (index + 1 == keys.size() || time <= from.time)
        return from.value;
    const Keyframe<T>& to = keys[index + 1];
    return Lerp(from.value, to.value, EvaluateEase(from.ease, (time - from.time) / (to.time - from.time)));
}

} // namespace Engine
