#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// Draws the `ParticleSystem` of its object in the scene.
class ParticleRenderer : public Renderer {
public:
    void Draw(DrawList& list) override;
};

} // namespace Engine
