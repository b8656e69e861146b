#pragma once

#include <string>

#include "engine/core/Gradient.h"
#include "screens/graphics/FogEffect.h"

namespace GameLogic {

/// Tints the view through a gradient, of which the first four colour keys and alpha keys count.
class GradientFog : public FogEffect {
public:
    static void Describe(TypeBuilder<GradientFog>& type);

    Ref<Gradient> fogGradient;

protected:
    void WriteValues(Material& material) const override;
};

/// Lays a picture of fog over the view, drifting by once in `totalTime` seconds.
class GradientFogOptmization : public FogEffect {
public:
    static void Describe(TypeBuilder<GradientFogOptmization>& type);

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    void WriteValues(Material& material) const override;

private:
    Ref<Texture> m_FogTexture;
    float m_TotalTime = 0;
    float m_PassTime = 0;
    std::string m_LoopId;
};

} // namespace GameLogic
