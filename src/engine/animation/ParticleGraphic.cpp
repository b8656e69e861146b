/*
 * Hands the canvas's placement and colour, with the additive setting, to the particle system on
 * the same object; without such a system it draws nothing.
 */
#include "engine/animation/ParticleGraphic.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void ParticleGraphic::Describe(TypeBuilder<ParticleGraphic>& type) {
    type.Field("additive", &ParticleGraphic::m_Additive);
}

void ParticleGraphic::Draw(DrawList& list, const Affine& toWorld, Color color) {
    if (const auto system = gameObject().GetComponent<ParticleSystem>())
        system->Draw(list, toWorld, {color, m_Additive});
}

} // namespace Engine
