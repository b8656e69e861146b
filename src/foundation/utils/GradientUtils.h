#pragma once

#include "engine/core/Gradient.h"
#include "foundation/Framework.h"

namespace QuilloTools::GradientUtils {

/// Has a key wherever either gradient has one, `percent` (0 to 1) of the way from `l` to `r`.
Ref<Gradient> BlendGradient(const Gradient& l, const Gradient& r, float percent);

/// The first of the times 0, 0.01, 0.02… without a key.
float GetUnusedColorTime(const Gradient& gradient);
float GetUnusedAlphaTime(const Gradient& gradient);

} // namespace QuilloTools::GradientUtils
