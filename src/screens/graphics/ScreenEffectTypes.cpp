/*
 * Registers the fog, gradient, colour and material components under the names given here, each
 * with its base type. FogEffect comes ahead of the two fogs derived from it, and a new effect
 * needs its own line here.
 */
#include "screens/graphics/ScreenEffectTypes.h"

#include "engine/core/TypeBuilder.h"
#include "screens/graphics/DynamicColor.h"
#include "screens/graphics/DynamicGradient.h"
#include "screens/graphics/MaterialEffects.h"

namespace GameLogic {

void RegisterScreenEffectTypes() {
    Register<FogEffect, Component>("FogEffect");
    Register<GradientFog, FogEffect>("GradientFog");
    Register<GradientFogOptmization, FogEffect>("GradientFogOptmization");
    Register<DynamicGradient, Component>("DynamicGradient");
    Register<DynamicColor, Component>("DynamicColor");
    Register<FlowTexture, Component>("FlowTexture");
    Register<ChangeMaterialColor, Component>("ChangeMaterialColor");
}

} // namespace GameLogic
