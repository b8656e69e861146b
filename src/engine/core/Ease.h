#pragma once

#include <vector>

namespace Engine {

struct EnumName;

/// The shape of a movement from one value to another. Content writes them as "linear", "outQuad" and so on.
enum class Ease {
    Linear,
    Step, ///< Holds the first value until the very end.
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 at a progress of 0 or less and exactly 1 from 1 on; the Back and Elastic eases overshoot in between.
float EvaluateEase(Ease ease, float progress);

std::vector<EnumName> NamesOf(Ease);

} // namespace Engine
