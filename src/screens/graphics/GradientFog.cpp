/*
 * Two ways to feed the fog shader through the base class's WriteValues: one packs a gradient's
 * keys into matrices, the other passes a texture and a running time. The second adds a loop of its
 * own to advance that time.
 */
#include "screens/graphics/GradientFog.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Time.h"
#include "runtime/time/LoopManager.h"

namespace GameLogic {

void GradientFog::Describe(TypeBuilder<GradientFog>& type) {
    type.Field("fogGradient", &GradientFog::fogGradient);
}

void GradientFog::WriteValues(Material& material) const {
    if (!fogGradient)
        return;
    ShaderMatrix colors{};
    // Keys beyond the matrix's rows are left out, and rows without a key stay zero.
    for (std::size_t i = 0; i < std::min(fogGradient->colorKeys().size(), colors.size()); ++i) {
        const Gradient::ColorKey& key = fogGradient->colorKeys()[i];
        // The fourth component carries the key's time, not an alpha.
        colors[i] = {key.value.r, key.value.g, key.value.b, key.time};
    }
    ShaderMatrix alphas{};
    for (std::size_t i = 0; i < std::min(fogGradient->alphaKeys().size(), alphas.size()); ++i) {
        const Gradient::AlphaKey& key = fogGradient->alphaKeys()[i];
        alphas[i] = {key.value, key.time, 0, 0};
    }
    material.SetMatrix("_FogColors", colors);
    material.SetMatrix("_FogAlphas", alphas);
}

void GradientFogOptmization::Describe(TypeBuilder<GradientFogOptmization>& type) {
    type.Field("fogTexture", &GradientFogOptmization::m_FogTexture);
    type.Field("totalTime", &GradientFogOptmization::m_TotalTime);
}

void GradientFogOptmization::OnStarted() {
    // Tested before the base class starts, so that no camera callbacks are added.
    if (!m_FogTexture) {
        Log::Warning("Fot texture is null.");
        AutoDisable();
        return;
    }
    FogEffect::OnStarted();
    if (!isSupported())
        return;
    // Unscaled time keeps the fog moving whatever the time scale. The loop uses the handle without
    // a test, so OnDestroyed has to remove it.
    const auto step = [self = Handle(this)](float) { self->m_PassTime += Time::unscaledDeltaTime(); };
    m_LoopId = LoopManager::instance().RegLoop(step)->uid();
}

void GradientFogOptmization::OnDestroyed() {
    // The id is empty if the start ended early.
    if (!m_LoopId.empty())
        LoopManager::instance().UnregLoop(m_LoopId);
}

void GradientFogOptmization::WriteValues(Material& material) const {
    material.SetTexture("_FogTex", m_FogTexture);
    // A length of zero or less reaches the shader as 0.01.
    material.SetFloat("_TotalTime", std::max(0.01f, m_TotalTime));
    material.SetFloat("_PassTime", m_PassTime);
}

} // namespace GameLogic
