#pragma once

#include <cmath>

#include "engine/core/Numbers.h"
#include "foundation/Framework.h"

namespace QuilloTools::MathUtils {

/// Rounds to `num` decimal digits, halves to even. Callers compare the results for equality, so the unit must stay the
/// float power, which for two digits is not the float nearest 0.01.
inline float Round(float value, int num) {
    const float unit = std::pow(0.1f, static_cast<float>(num));
    return RoundHalfEven(value / unit) * unit;
}

} // namespace QuilloTools::MathUtils
