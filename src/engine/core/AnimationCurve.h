#pragma once

#include "engine/core/Keys.h"
#include "engine/core/Object.h"

namespace Engine {

/// A number that varies with time. In content it is a list of keys, [[0, 0, "outBack"], [1, 1]], or just the name of
/// an ease for the way from 0 to 1.
class AnimationCurve : public Object {
public:
    static void Describe(TypeBuilder<AnimationCurve>& type);

    AnimationCurve() = default;
    explicit AnimationCurve(Keys<float> keys) : m_Keys(std::move(keys)) {}

    /// The first and the last value hold beyond the ends; a curve without keys gives 0.
    float Evaluate(float time) const { return m_Keys.empty() ? 0 : SampleKeys(m_Keys, time); }
    const Keys<float>& keys() const { return m_Keys; }

private:
    Keys<float> m_Keys;
};

} // namespace Engine
