/*
 * Draws the particle system on the same object, if there is one, with the renderer's own paint.
 */
#include "engine/animation/ParticleRenderer.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void ParticleRenderer::Draw(DrawList& list) {
    if (const auto system = gameObject().GetComponent<ParticleSystem>())
        system->Draw(list, transform().localToWorld(), paint());
}

} // namespace Engine
