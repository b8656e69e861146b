/*
 * Passes reads on to the shared clocks, afresh on each call, so a value can change between frames.
 * Only the fixed step and the time scale are set here.
 */
#include "engine/scene/Time.h"

#include "engine/core/Errors.h"
#include "engine/core/Service.h"

namespace Engine::Time {

double time() {
    return Service<Clocks>().scaled;
}

float deltaTime() {
    const Clocks& clocks = Service<Clocks>();
    return clocks.inFixedStep ? clocks.fixedDelta : clocks.scaledDelta;
}

double unscaledTime() {
    return Service<Clocks>().unscaled;
}

float unscaledDeltaTime() {
    return Service<Clocks>().unscaledDelta;
}

double realtimeSinceStartup() {
    return Service<Clocks>().real;
}

double fixedTime() {
    return Service<Clocks>().fixed;
}

float fixedDeltaTime() {
    return Service<Clocks>().fixedDelta;
}

void setFixedDeltaTime(float seconds) {
    // Negated so that NaN, for which the comparison is false, is refused along with 0 and negative
    // steps.
    if (!(seconds > 0))
        throw RangeError("The fixed step must be longer than 0");
    Service<Clocks>().fixedDelta = seconds;
}

float timeScale() {
    return Service<Clocks>().scale;
}

void setTimeScale(float scale) {
    Service<Clocks>().scale = scale;
}

int frameCount() {
    return Service<Clocks>().frameCount;
}

} // namespace Engine::Time
