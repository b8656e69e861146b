#include "foundation/utils/RandomUtils.h"

#include <limits>
#include <numeric>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"

namespace QuilloTools::RandomUtils {

int Random(int min, int max) {
    return Service<Engine::Random>().Range(min, max);
}

float Random(float min, float max) {
    return Service<Engine::Random>().Range(min, max);
}

int RandomEvent(std::vector<float>& probabilities, const std::vector<std::function<void()>>& events) {
    const int draw = Random(0, std::numeric_limits<int>::max());
    const float sum = std::accumulate(probabilities.begin(), probabilities.end(), 0.0f);
    if (sum == 0)
        return -1;
    for (float& probability : probabilities)
        probability += (1 - sum) * (probability / sum);

    const int slot = SlotOf(draw, probabilities);
    if (slot < 0)
        return -1;
    if (slot >= std::ssize(events))
        throw RangeError("There are fewer events than probabilities");
    if (!events[slot])
        throw NullReferenceError("The slot that was drawn has no event");
    events[slot]();
    return slot;
}

int SlotOf(int draw, const std::vector<float>& probabilities) {
    constexpr float DRAW_RANGE = 2147483648.0f;
    float upperBound = 0;
    int lastPossible = -1;
    for (int slot = 0; slot < std::ssize(probabilities); ++slot) {
        upperBound += probabilities[slot] * DRAW_RANGE;
        if (static_cast<float>(draw) < upperBound)
            return slot;
        if (probabilities[slot] > 0)
            lastPossible = slot;
    }
    // Rounding can leave the last bound short of the highest draws.
    return lastPossible;
}

} // namespace QuilloTools::RandomUtils
