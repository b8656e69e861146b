#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // The range is at most 32 of the 64 bits drawn, so the remainder's bias is too small to see.
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % width));
}

float Random::Range(float min, float max) {
    constexpr uint64_t STEPS = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & STEPS) / STEPS);
}

/// The SplitMix64 algorithm.
uint64_t Random::Next() {
    m_State += 0x9e3779b97f4a7c15;
    uint64_t bits = m_State;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace Engine
