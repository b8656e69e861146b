/*
 * Bends each particle's velocity towards the target once a frame. The pull grows with the gap
 * between the emitter's and the particle's squared distances to the target.
 */
#include "screens/rewards/particleHoming.h"

#include "engine/animation/Directions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace GameLogic {

void particleHoming::Describe(TypeBuilder<particleHoming>& type) {
    type.Field("target", &particleHoming::target);
    type.Field("speed", &particleHoming::speed);
    type.Field("maxSpeed", &particleHoming::maxSpeed);
    type.Field("homingDelay", &particleHoming::homingDelay);
}

void particleHoming::LateUpdate() {
    if (!target)
        target = &transform();
    const Handle<ParticleSystem> system = gameObject().GetComponent<ParticleSystem>();
    system->setDestination(target);

    const Vec2 goal(target->position());
    const Vec2 route = goal - Vec2(transform().position());
    const float span = glm::dot(route, route) + 0.001f;
    for (Particle& particle : system->particles())
        particle.velocity = Steer(particle.velocity, goal - system->WorldPositionOf(particle), span);
}

Vec2 particleHoming::Steer(Vec2 velocity, Vec2 toTarget, float span) const {
    const float alignment = glm::dot(SafeNormalize(velocity), SafeNormalize(toTarget));
    // The first factor runs from about 0.001 to 2.001, so a particle flying straight away is still
    // pulled a little. With a span of 100 and a particle 6 units from the target, the second is
    // |100 - 36| = 64.
    const float pull = (alignment + 1.001f) * std::abs(span - glm::dot(toTarget, toTarget));
    // The small addend keeps a `homingDelay` of zero from dividing by zero.
    const float turn = Time::deltaTime() / (homingDelay + 0.0001f) * 100;
    const Vec2 steered = Slerp(velocity, velocity + toTarget * speed * 0.01f * pull, turn);
    return SafeNormalize(steered) * std::min(glm::length(steered), maxSpeed);
}

} // namespace GameLogic
