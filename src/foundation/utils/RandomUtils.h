#pragma once

#include <functional>
#include <ranges>
#include <vector>

#include "foundation/Framework.h"

/// Draws from the engine's one generator.
namespace QuilloTools::RandomUtils {

/// `max` is excluded.
int Random(int min, int max);
/// `max` is included.
float Random(float min, float max);

/// Any element, or the default value when there is none.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Random(const List& list) {
    if (std::ranges::empty(list))
        return {};
    return std::ranges::begin(list)[Random(0, static_cast<int>(std::ranges::size(list)))];
}

/// Picks a slot by probability, runs its event and returns its position; -1 when the probabilities sum to 0.
/// The caller's probabilities are scaled to a sum of 1.
int RandomEvent(std::vector<float>& probabilities, const std::vector<std::function<void()>>& events);

inline int RandomEvent(std::vector<float>&& probabilities, const std::vector<std::function<void()>>& events) {
    return RandomEvent(probabilities, events);
}

/// The slot that a draw from 0 to 2^31 falls in, given probabilities that sum to about 1.
int SlotOf(int draw, const std::vector<float>& probabilities);

} // namespace QuilloTools::RandomUtils
