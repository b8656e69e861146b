#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Straight (not premultiplied) alpha; channels run from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    /// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> TryParse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

/// `x` and `y` are the lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return min() + size() * 0.5f; }
    bool Contains(Vec2 point) const;
    bool isEmpty() const { return !(width > 0 && height > 0); }
    /// Empty when the two don't overlap.
    Rect Intersection(const Rect& other) const {
        return Between(glm::max(min(), other.min()), glm::min(max(), other.max()));
    }
    bool operator==(const Rect&) const = default;
};

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};
    bool operator==(const Bounds&) const = default;
};

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    bool operator==(const Quaternion&) const = default;
};

struct LayerMask {
    std::int32_t bits = 0;
    bool operator==(const LayerMask&) const = default;
};

/// A transform of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// A collapsed transform has no inverse and gives one that maps everything to the origin.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

/// The upright box around a transformed rectangle.
inline Rect BoxAround(const Affine& transform, const Rect& area) {
    const Vec2 center = transform.Point(area.center());
    const Vec2 reach = (glm::abs(transform.xAxis * area.width) + glm::abs(transform.yAxis * area.height)) / 2.0f;
    return Rect::Between(center - reach, center + reach);
}

/// Tests the lower bound first, so it is defined for an empty range too.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

Color Lerp(const Color& from, const Color& to, float t);

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Equal but for the last few bits.
bool Approximately(float a, float b);

/// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace Engine
