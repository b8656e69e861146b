#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/Codec.h"

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Each family is given by its "in" shape; "out" and "in-out" are mirror images of it.
using Shape = float (*)(float);

float Linear(float t) {
    return t;
}

float Step(float) {
    return 0;
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float overshoot = 1.70158f; // Swings a tenth of the way back.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * PI / period);
}

/// Four parabolic hops, each half as long and a quarter as high as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    if (x < 1)
        return 1 - Quad(x);
    if (x < 2)
        return 0.25f - Quad(x - 1.5f);
    if (x < 2.5f)
        return 0.0625f - Quad(x - 2.25f);
    return 0.015625f - Quad(x - 2.625f);
}

template <Shape In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedShape {
    std::string_view name;
    Shape shape;
};

/// In the order of the enumeration.
// clang-format off
constexpr NamedShape SHAPES[] = {
    {"linear", Linear},     {"step", Step},
    {"inQuad", Quad},       {"outQuad", Out<Quad>},       {"inOutQuad", InOut<Quad>},
    {"inCubic", Cubic},     {"outCubic", Out<Cubic>},     {"inOutCubic", InOut<Cubic>},
    {"inSine", Sine},       {"outSine", Out<Sine>},       {"inOutSine", InOut<Sine>},
    {"inExpo", Expo},       {"outExpo", Out<Expo>},       {"inOutExpo", InOut<Expo>},
    {"inBack", Back},       {"outBack", Out<Back>},       {"inOutBack", InOut<Back>},
    {"inElastic", Elastic}, {"outElastic", Out<Elastic>}, {"inOutElastic", InOut<Elastic>},
    {"inBounce", Bounce},   {"outBounce", Out<Bounce>},   {"inOutBounce", InOut<Bounce>},
};
// clang-format on
static_assert(std::size(SHAPES) == static_cast<size_t>(Ease::InOutBounce) + 1);

} // namespace

float EvaluateEase(Ease ease, float progress) {
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    return SHAPES[static_cast<size_t>(ease)].shape(progress);
}

EnumNames NamesOf(Ease) {
    EnumNames names;
    for (const NamedShape& shape : SHAPES)
        names.emplace_back(shape.name, static_cast<Ease>(names.size()));
    return names;
}

} // namespace Engine
