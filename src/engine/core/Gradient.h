#pragma once

#include "engine/core/Keys.h"
#include "engine/core/Object.h"

namespace Engine {

/// A colour that varies over the times 0 to 1. The colour and its alpha have keys of their own.
/// In content, [[0, "#ffb238"], [1, "#ff5d8f00"]] gives both; the long form has "colorKeys" and "alphaKeys".
class Gradient : public Object {
public:
    using ColorKey = Keyframe<Color>; ///< Its own alpha is ignored.
    using AlphaKey = Keyframe<float>;

    static void Describe(TypeBuilder<Gradient>& type);

    /// The first and the last keys hold beyond the ends. Without keys it is opaque white.
    Color Evaluate(float time) const;

    const std::vector<ColorKey>& colorKeys() const { return m_ColorKeys; }
    const std::vector<AlphaKey>& alphaKeys() const { return m_AlphaKeys; }
    /// Puts both lists in order of time.
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

private:
    Keys<Color> m_ColorKeys;
    Keys<float> m_AlphaKeys;
};

} // namespace Engine
