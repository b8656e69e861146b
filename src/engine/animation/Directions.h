#pragma once

#include "engine/core/Maths.h"

// Angles are in degrees, anticlockwise from the x axis.

namespace Engine {

/// A unit vector.
Vec2 DirectionAt(float degrees);
/// 0 for the zero vector.
float DegreesOf(Vec2 vector);
/// The zero vector stays zero.
Vec2 SafeNormalize(Vec2 vector);
/// Turns `from` towards `to` while its length changes evenly; `t` is clamped to 0..1.
Vec2 Slerp(Vec2 from, Vec2 to, float t);

} // namespace Engine
