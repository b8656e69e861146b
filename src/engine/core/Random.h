#pragma once

#include <cstdint>

namespace Engine {

/// A generator whose numbers depend on the seed alone, whatever the machine or standard library.
/// The game shares one: `Service<Random>()`.
class Random {
public:
    explicit Random(uint64_t seed = 1) : m_State(seed) {}

    void Seed(uint64_t seed) { m_State = seed; }

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    uint64_t Next();

    uint64_t m_State;
};

} // namespace Engine
