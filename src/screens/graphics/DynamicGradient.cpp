/*
 * Each frame a clock picks two neighbouring key gradients, and their blend is written into the
 * fog's gradient, which GradientFog hands to its shader. The fog's first keys, copied at the
 * start, supply the key times throughout.
 */
#include "screens/graphics/DynamicGradient.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace GameLogic {

void DynamicGradient::Describe(TypeBuilder<DynamicGradient>& type) {
    type.Field("keyGradient", &DynamicGradient::m_KeyGradient);
    type.Field("timeStep", &DynamicGradient::m_TimeStep);
    type.Field("timeStepCurve", &DynamicGradient::m_TimeStepCurve);
}

void DynamicGradient::OnStarted() {
    m_Target = gameObject().GetComponent<GradientFog>();
    // Copied before Update first overwrites the fog's keys.
    if (m_Target && m_Target->fogGradient)
        m_Origin.SetKeys(m_Target->fogGradient->colorKeys(), m_Target->fogGradient->alphaKeys());
}

void DynamicGradient::Update() {
    if (!m_Target || !m_Target->fogGradient || m_KeyGradient.empty() || m_TimeStep <= 0)
        return;
    m_PassTime += Time::deltaTime();
    const float steps = m_PassTime / m_TimeStep;
    // With 3 gradients, 2.25 steps blend from number 2 to number 0 at 0.25. On a whole step both
    // are the same one, so nothing jumps.
    const Ref<Gradient>& from = m_KeyGradient[static_cast<std::size_t>(std::floor(steps)) % m_KeyGradient.size()];
    const Ref<Gradient>& to = m_KeyGradient[static_cast<std::size_t>(std::ceil(steps)) % m_KeyGradient.size()];
    if (!from || !to)
        return;
    const float progress = std::fmod(m_PassTime, m_TimeStep) / m_TimeStep;
    // A curve may leave the range from 0 to 1; the clamp keeps the blend between the two
    // gradients.
    const float blend = Clamp01(m_TimeStepCurve ? m_TimeStepCurve->Evaluate(progress) : progress);
    const auto colorAt = [&](float time) { return Lerp(from->Evaluate(time), to->Evaluate(time), blend); };

    std::vector<Gradient::ColorKey> colors = m_Origin.colorKeys();
    for (Gradient::ColorKey& key : colors)
        key.value = colorAt(key.time);
    std::vector<Gradient::AlphaKey> alphas = m_Origin.alphaKeys();
    // Alpha keys have times of their own, so the blend is sampled again for them.
    for (Gradient::AlphaKey& key : alphas)
        key.value = colorAt(key.time).a;
    m_Target->fogGradient->SetKeys(std::move(colors), std::move(alphas));
}

} // namespace GameLogic
