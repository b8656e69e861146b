/*
 * Reads a particle system's settings from content, controls its playing state and draws its
 * particles. Play, Pause, Stop and Clear act on the whole family of systems, while enabling and
 * disabling act on this one alone. Animate steps the simulation in the Particles pass, and Draw
 * then turns each particle's state into a tinted picture without changing it. The hold and the
 * emitting flag are separate, so a pause keeps the emitter's place.
 */
#include "engine/animation/ParticleSystem.h"

#include <fmt/core.h>
#include <utility>

#include "engine/animation/Directions.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/KeysCodec.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Engine {

// Turns each form that content may use into two lists of keys, one for each bound. As a single
// value a range reads as its largest number, and setting one makes both bounds equal.
template <>
struct Codec<ParticleRange> {
    static void Read(ParticleRange& range, const Reader& reader) {
        if (reader.isRecord()) {
            reader.AllowOnly({"min", "max"});
            range = {ReadBound(reader["min"]), ReadBound(reader["max"])};
        } else if (reader.isArray() && reader.size() == 2 && reader[0].isNumber()) {
            // The test of the first item tells [1, 3], a pair of bounds, from a list of two keys,
            // which is read whole below.
            range = {ReadBound(reader[0]), ReadBound(reader[1])};
        } else {
            // Equal bounds leave nothing to chance: 2 picks 2 for every particle.
            range = {ReadBound(reader), ReadBound(reader)};
        }
    }

    static Keys<float> ReadBound(const Reader& reader) {
        // A plain number becomes one key at time 0.
        const Keys<float> keys = reader.isArray() ? reader.Read<Keys<float>>() : Keys<float>{{0, reader.AsFloat()}};
        if (keys.empty())
            reader.Fail("Expected a key");
        return keys;
    }

    static Value ToValue(const ParticleRange& range) { return range.largest(); }
    static ParticleRange FromValue(const Value& value) { return value.ToFloat(); }
};

template <>
struct Codec<ParticleBurst> {
    static void Read(ParticleBurst& burst, const Reader& reader) { burst = {reader[0].AsFloat(), reader[1].AsInt()}; }
};

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::m_Duration);
    type.Field("loop", &ParticleSystem::m_Loop);
    type.Field("playOnEnable", &ParticleSystem::m_PlayOnEnable);
    type.Field("prewarm", &ParticleSystem::m_Prewarm);
    type.Field("worldSpace", &ParticleSystem::m_WorldSpace);
    type.Field("emissionEnabled", &ParticleSystem::m_EmissionEnabled);
    type.Field("maxParticles", &ParticleSystem::m_MaxParticles);
    type.Field("rate", &ParticleSystem::m_Rate);
    type.Field("bursts", &ParticleSystem::m_Bursts);
    type.Field("box", &ParticleSystem::m_Box);
    type.Field("radius", &ParticleSystem::m_Radius);
    type.Field("direction", &ParticleSystem::m_Direction);
    type.Field("spread", &ParticleSystem::m_Spread);
    type.Field("lifetime", &ParticleSystem::m_Lifetime);
    type.Field("speed", &ParticleSystem::m_Speed);
    type.Field("size", &ParticleSystem::m_Size);
    type.Field("rotation", &ParticleSystem::m_Rotation);
    type.Field("spin", &ParticleSystem::m_Spin);
    type.Field("colors", &ParticleSystem::m_Colors);
    type.Field("gravity", &ParticleSystem::m_Gravity);
    type.Field("drag", &ParticleSystem::m_Drag);
    type.Field("destination", &ParticleSystem::m_Destination);
    type.Field("attraction", &ParticleSystem::m_Attraction);
    type.Field("arrivalRadius", &ParticleSystem::m_ArrivalRadius);
    type.Field("sprite", &ParticleSystem::m_Sprite);
    type.Field("sizeOverLifetime", &ParticleSystem::m_SizeOverLifetime);
    type.Field("colorOverLifetime", &ParticleSystem::m_ColorOverLifetime);
    type.Field("alignToVelocity", &ParticleSystem::m_AlignToVelocity);
}

void ParticleSystem::OnLoaded() {
    // The emitter divides its clock by the duration to get the phase, and takes remainders by it
    // when looping.
    if (m_Duration <= 0)
        throw ContentError("A particle system's duration must be above 0");
}

template <class Action>
void ParticleSystem::ForSelfAndChildren(Action action) {
    for (const auto& system : gameObject().GetComponentsInChildren<ParticleSystem>())
        action(*system);
}

void ParticleSystem::Play() {
    ForSelfAndChildren([](ParticleSystem& system) {
        // The mark of a resumed system lasts until its next Particles pass. A second Play before
        // then finds a hold and does not restart a system that had finished emitting.
        if (system.m_Hold != Hold::None)
            system.m_Hold = Hold::JustResumed;
        else if (!system.m_IsEmitting)
            system.Start();
    });
}

void ParticleSystem::Pause() {
    ForSelfAndChildren([](ParticleSystem& system) { system.m_Hold = Hold::Paused; });
}

void ParticleSystem::Stop() {
    ForSelfAndChildren([](ParticleSystem& system) {
        // Dropping the hold as well lets the particles of a paused system play out.
        system.m_IsEmitting = false;
        system.m_Hold = Hold::None;
    });
}

void ParticleSystem::Clear() {
    // The emitter is left alone, so a system that is emitting goes on to make new particles.
    ForSelfAndChildren([](ParticleSystem& system) { system.m_Particles.clear(); });
}

void ParticleSystem::setTime(float seconds) {
    m_Time = Clamp(seconds, 0.0f, m_Duration);
}

void ParticleSystem::SetBurstCount(int burst, int count) {
    if (burst < 0 || burst >= std::ssize(m_Bursts))
        throw RangeError(fmt::format("The particle system {} has no burst {}", name(), burst));
    m_Bursts[burst].count = count;
}

Vec2 ParticleSystem::WorldPositionOf(const Particle& particle) const {
    return m_WorldSpace ? particle.position : transform().localToWorld().Point(particle.position);
}

void ParticleSystem::OnEnabled() {
    // Returns before the hold is reset: a system that was paused when its component was disabled
    // is still paused.
    if (std::exchange(m_IsFrozen, false))
        return;
    m_Hold = Hold::None;
    if (m_PlayOnEnable)
        Start();
}

void ParticleSystem::OnDisabled() {
    // If the object is still active, only the component was disabled, and the clock and particles
    // are kept for its return.
    m_IsFrozen = gameObject().activeInHierarchy();
    if (m_IsFrozen)
        return;
    m_IsEmitting = false;
    m_Particles.clear();
}

void ParticleSystem::Start() {
    m_IsEmitting = true;
    // Only the emitter starts afresh; particles still alive from an earlier run remain.
    m_Time = 0;
    m_Owed = 0;
    if (!m_Prewarm || !m_Loop)
        return;
    constexpr int STEPS = 60;
    // Runs through one longest lifetime in equal steps, so the system appears as if already under
    // way. With a longest lifetime of 3 seconds each step is 0.05.
    for (int i = 0; i < STEPS; ++i)
        Simulate(m_Lifetime.largest() / STEPS);
}

void ParticleSystem::Animate(AnimationPass pass) {
    if (pass != AnimationPass::Particles || isPaused())
        return;
    // A resumed system is an ordinary one from here on, so a later Play may start it again once it
    // has stopped emitting.
    m_Hold = Hold::None;
    if (isPlaying())
        Simulate(Time::deltaTime());
}

void ParticleSystem::Draw(DrawList& list, const Affine& toWorld, const Paint& paint) const {
    // Particles in world space already have their final place; applying the object's transform
    // would move them twice.
    const Affine spaceToWorld = m_WorldSpace ? Affine() : toWorld;
    const Rect bounds = m_Sprite ? m_Sprite->bounds() : Rect{-0.5f, -0.5f, 1, 1};
    for (const Particle& particle : m_Particles) {
        // Runs from 0 at birth towards 1 at death, whatever the lifetime: 0.5 seconds left of 2
        // give 0.75.
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        const float size = particle.size * (m_SizeOverLifetime ? m_SizeOverLifetime->Evaluate(age) : 1);
        const float rotation = particle.rotation + (m_AlignToVelocity ? DegreesOf(particle.velocity) : 0);
        Paint tinted = paint;
        tinted.color = paint.color * particle.color;
        if (m_ColorOverLifetime)
            tinted.color = tinted.color * m_ColorOverLifetime->Evaluate(age);
        // The size is the picture's width, and the height keeps its proportion: a size of 2 on a
        // sprite 4 wide scales it by 0.5.
        const Affine placement = Affine::From(particle.position, rotation, Vec2(size / bounds.width));
        list.AddPicture(m_Sprite.get(), spaceToWorld * placement, bounds, tinted);
    }
}

} // namespace Engine
