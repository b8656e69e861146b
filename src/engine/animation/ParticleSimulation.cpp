/*
 * Moves the live particles through one time step, then lets the emitter add new ones. Simulate
 * chooses the space that the particles live in and passes the transform to it through both halves.
 * Moving comes first, so a new particle is neither moved nor aged in the step that made it. Bursts
 * and the steady rate both go through Emit, which keeps the particle limit.
 */
#include <cmath>

#include "engine/animation/Directions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Apart from the game's own generator, so that no effect changes what the game draws from that.
struct ParticleRandom : Random {};

float Between(float low, float high) {
    return Lerp(low, high, Service<ParticleRandom>().Range(0.0f, 1.0f));
}

float Within(float span) {
    return Between(-span / 2, span / 2);
}

/// How near a step comes to a point; a fast particle may pass it between two frames.
float DistanceToStep(Vec2 point, Vec2 start, Vec2 step) {
    // The nearest point is kept on the step itself. For a step from (0, 0) to (10, 0) and a point
    // at (4, 3), `along` is 4 and the distance 3. A zero step gives the distance from its start.
    const float along = Clamp(glm::dot(point - start, SafeNormalize(step)), 0.0f, glm::length(step));
    return glm::distance(point, start + SafeNormalize(step) * along);
}

} // namespace

float ParticleRange::Pick(float phase) const {
    return Between(SampleKeys(m_Low, phase), SampleKeys(m_High, phase));
}

float ParticleRange::largest() const {
    const auto largestOf = [](const Keys<float>& keys) {
        // The maximum needs at least one key; the codec refuses an empty list.
        return std::ranges::max(keys, {}, &Keyframe<float>::value).value;
    };
    return std::max(largestOf(m_Low), largestOf(m_High));
}

void ParticleSystem::Simulate(float deltaTime) {
    const Affine toSpace = m_WorldSpace ? transform().localToWorld() : Affine();
    Move(deltaTime, toSpace);
    RunEmitter(deltaTime, toSpace);
}

void ParticleSystem::Move(float deltaTime, const Affine& toSpace) {
    // Gravity, attraction and the arrival radius are in the object's units. In world space they
    // grow with its x scale: at scale 2, a gravity of 10 pulls with 20. In local space the scale
    // is 1.
    const float scale = glm::length(toSpace.xAxis);
    // An exponential makes the damping independent of the frame rate: two half steps multiply to
    // the same factor as one whole step.
    const float damping = std::exp(-m_Drag * deltaTime);
    Vec2 destination = m_Destination ? Vec2(m_Destination->position()) : Vec2(0);
    // The destination's position is in the world, so local particles need it brought into their
    // own space.
    if (m_Destination && !m_WorldSpace)
        destination = transform().localToWorld().Inverse().Point(destination);

    for (Particle& particle : m_Particles) {
        Vec2 acceleration = m_Gravity;
        if (m_Destination)
            acceleration += SafeNormalize(destination - particle.position) * m_Attraction;
        particle.velocity = (particle.velocity + acceleration * (scale * deltaTime)) * damping;
        const Vec2 step = particle.velocity * deltaTime;
        // Tested before the position changes, because it needs the start of the step. The particle
        // is then removed by the sweep below.
        if (m_Destination && DistanceToStep(destination, particle.position, step) < m_ArrivalRadius * scale)
            particle.remainingLifetime = 0;
        particle.position += step;
        particle.rotation += particle.spin * deltaTime;
        particle.remainingLifetime -= deltaTime;
    }
    // Keeps the order of the survivors, so the oldest stay first.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmitter(float deltaTime, const Affine& toSpace) {
    // A step of more loops than this runs only the last of them, which the others could not outlast in a full system.
    constexpr float MOST_LOOPS = 1000;
    if (m_Loop && deltaTime > MOST_LOOPS * m_Duration) {
        const float skipped = deltaTime - MOST_LOOPS * m_Duration;
        // The clock still moves by the skipped time: with a duration of 1, skipping 500.25 seconds
        // from 0.5 leaves it at 0.75.
        m_Time = std::fmod(m_Time + std::fmod(skipped, m_Duration), m_Duration);
        deltaTime = MOST_LOOPS * m_Duration;
    }
    // Each turn covers the rest of the step or of the pass, whichever is shorter. With a duration
    // of 1, a step of 0.5 from 0.75 runs 0.75 to 1, then 0 to 0.25.
    while (m_IsEmitting && deltaTime > 0) {
        const bool endsPass = m_Time + deltaTime >= m_Duration;
        const float end = endsPass ? m_Duration : m_Time + deltaTime;
        for (const ParticleBurst& burst : m_Bursts) {
            // The end is left out, so a burst on the border of two steps fires once, in the later
            // one.
            if (burst.time >= m_Time && burst.time < end)
                Emit(burst.count, toSpace);
        }
        // At 10 a second, 0.25 seconds earn 2.5 particles: two are emitted and 0.5 is carried
        // over. Whole particles that Emit turns down are not owed later.
        m_Owed += m_Rate * (end - m_Time);
        Emit(FloorToInt(m_Owed), toSpace);
        m_Owed -= std::floor(m_Owed);

        deltaTime = endsPass ? deltaTime - (end - m_Time) : 0;
        m_Time = endsPass ? 0 : end;
        m_IsEmitting = m_Loop || !endsPass;
    }
}

void ParticleSystem::Emit(int count, const Affine& toSpace) {
    for (int i = 0; i < count && m_EmissionEnabled && particleCount() < m_MaxParticles; ++i)
        m_Particles.push_back(MakeParticle(toSpace));
}

Particle ParticleSystem::MakeParticle(const Affine& toSpace) const {
    // The clock moves on only after emission, so particles of one turn share the phase at its
    // start.
    const float phase = m_Time / m_Duration;
    // One heading serves both place and velocity, so with a positive radius and speed a particle
    // flies outward from where it appears.
    const Vec2 heading = DirectionAt(m_Direction + Within(m_Spread));
    const Vec2 placeInBox{Within(m_Box.x), Within(m_Box.y)};
    // The lower limit keeps the start lifetime above zero, since drawing divides by it.
    const float lifetime = std::max(m_Lifetime.Pick(phase), 1e-4f);
    const int colorCount = static_cast<int>(m_Colors.size());
    return {
        .position = toSpace.Point(placeInBox + heading * m_Radius.Pick(phase)),
        .velocity = toSpace.Vector(heading * m_Speed.Pick(phase)),
        .remainingLifetime = lifetime,
        .startLifetime = lifetime,
        .size = m_Size.Pick(phase) * glm::length(toSpace.xAxis),
        .rotation = m_Rotation.Pick(phase),
        .spin = m_Spin.Pick(phase),
        .color = m_Colors.empty() ? Color::White() : m_Colors[Service<ParticleRandom>().Range(0, colorCount)],
    };
}

} // namespace Engine
