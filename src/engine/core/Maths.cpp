/*
 * Implements colour parsing, plane transforms and the float helpers for easing and comparing. The
 * functions keep no state; SmoothDamp leaves its velocity with the caller, who passes the same
 * variable at each step.
 */
#include "engine/core/Maths.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

std::optional<Color> Color::TryParse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    // "#80F" has three digits, one a channel: 8/15, 0, 1, and alpha stays 1. Five digits count as
    // two a channel and match neither 6 nor 8, so they fail.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits)
        return std::nullopt;

    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool Rect::Contains(Vec2 point) const {
    // The upper edges are outside, so rectangles that share an edge don't both claim a point on
    // it.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Also catches a determinant so small, or not finite, that dividing by it would give useless
    // axes.
    if (!std::isnormal(determinant))
        return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Vector ignores the origin, so it works before the origin is set.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor makes 0 equal to 0, where the tolerance is 0 and the strict comparison would fail.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float shortestSmoothTime = 1e-4f;
    const float stiffness = 2 / std::max(smoothTime, shortestSmoothTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: stiffness 2, offset -10, pull
    // -10, decay 0.37, so the result is about 2.64 and the velocity 7.36.
    const float pull = (velocity + stiffness * offset) * deltaTime;
    const float nextOffset = (offset + pull) * decay;
    velocity = (velocity - stiffness * pull) * decay;
    // A changed sign means that the step crossed the target, so it stops there.
    if (nextOffset * offset > 0)
        return target + nextOffset;
    velocity = 0;
    return target;
}

} // namespace Engine
