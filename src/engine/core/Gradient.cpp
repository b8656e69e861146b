/*
 * Keeps colour and alpha as two separate key lists, sampled apart and joined in Evaluate. Sampling
 * searches by time, so both lists must be in order.
 */
#include "engine/core/Gradient.h"

#include "engine/core/KeysCodec.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Field("colorKeys", &Gradient::m_ColorKeys);
    type.Field("alphaKeys", &Gradient::m_AlphaKeys);
    type.Shorthand([](const Reader& reader) -> Ref<Object> {
        const auto gradient = Make<Gradient>();
        gradient->m_ColorKeys = reader.Read<Keys<Color>>();
        // The short form has one list, so each alpha key takes the time and ease of its colour.
        for (const ColorKey& key : gradient->m_ColorKeys)
            gradient->m_AlphaKeys.push_back({key.time, key.value.a, key.ease});
        return gradient;
    });
}

Color Gradient::Evaluate(float time) const {
    const Color color = m_ColorKeys.empty() ? Color::White() : SampleKeys(m_ColorKeys, time);
    return color.WithAlpha(m_AlphaKeys.empty() ? 1 : SampleKeys(m_AlphaKeys, time));
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    m_ColorKeys = std::move(colorKeys);
    m_AlphaKeys = std::move(alphaKeys);
    // Stable, so keys at the same time keep their given order and make a sudden jump.
    std::ranges::stable_sort(m_ColorKeys, {}, &ColorKey::time);
    std::ranges::stable_sort(m_AlphaKeys, {}, &AlphaKey::time);
}

} // namespace Engine
