#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "foundation/Framework.h"

/// Delayed calls on the tween clock, which the battle pauses, resumes and drops all together.
namespace QuilloTools::DOTweenUtils {

/// With a `dt` of exactly 0 the call is made at once, and the handle is empty.
Tween Delay(std::function<void()> callFunc, float dt);

/// Asks `stopFunc` every frame, and calls `completeFunc` (if any) once it holds. The operations below leave it alone.
Tween Update(std::function<void()> completeFunc, std::function<bool()> stopFunc);

void Pause();
void Resume();
/// Pending calls are never made.
void Kill();

} // namespace QuilloTools::DOTweenUtils
