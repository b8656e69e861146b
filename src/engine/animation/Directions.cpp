/*
 * Converts between angles and vectors, and turns one vector into another by way of its angle and
 * length.
 */
#include "engine/animation/Directions.h"

#include <cmath>

namespace Engine {

Vec2 DirectionAt(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float DegreesOf(Vec2 vector) {
    return glm::degrees(std::atan2(vector.y, vector.x));
}

Vec2 SafeNormalize(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

Vec2 Slerp(Vec2 from, Vec2 to, float t) {
    t = Clamp01(t);
    // Without a direction there is nothing to turn, so these are mixed in a straight line.
    if (SafeNormalize(from) == Vec2(0) || SafeNormalize(to) == Vec2(0))
        return Lerp(from, to, t);
    // Takes the shorter way round: from 170 to -170 degrees the difference of -340 becomes 20.
    const float turn = std::remainder(DegreesOf(to) - DegreesOf(from), 360.0f);
    return DirectionAt(DegreesOf(from) + turn * t) * Lerp(glm::length(from), glm::length(to), t);
}

} // namespace Engine
