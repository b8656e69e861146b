#pragma once

#include "engine/core/Keys.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationCurve;
class DrawList;
class Gradient;
class Sprite;
struct Paint;

struct Particle {
    /// In the world for a system with "worldSpace", otherwise in the system's own space.
    Vec2 position{0};
    Vec2 velocity{0};
    /// Seconds. A particle dies when it has none left.
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color = Color::White();
};

/// A number picked for each particle between two bounds, either of which may vary over the system's duration.
/// In content: 2, [1, 3], a list of keys, or {"min": keys, "max": keys}.
class ParticleRange {
public:
    ParticleRange(float value = 0) : ParticleRange({{0, value}}, {{0, value}}) {}
    ParticleRange(Keys<float> low, Keys<float> high) : m_Low(std::move(low)), m_High(std::move(high)) {}

    /// `phase` runs from 0 to 1 over the system's duration.
    float Pick(float phase) const;
    /// The largest constant or key value.
    float largest() const;

private:
    Keys<float> m_Low;
    Keys<float> m_High;
};

/// In content: [time, count].
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// Emits and moves particles, in its object's own units. A `ParticleRenderer` beside it draws them in the scene, and a
/// `ParticleGraphic` under a canvas. Switching the object off clears them.
class ParticleSystem : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);
    void OnLoaded() override;

    /// These act on the systems of the children too.
    /// `Play` undoes a `Pause`, and nothing more; without one it starts a system that is not emitting.
    void Play();
    void Pause();
    /// Ends the emission; the live particles play out.
    void Stop();
    void Clear();

    /// Emitting, or with particles still alive, and not paused.
    bool isPlaying() const { return !isPaused() && (m_IsEmitting || !m_Particles.empty()); }
    bool isPaused() const { return m_Hold == Hold::Paused; }
    /// Moves the emitter within its duration; the bursts from there on are due again.
    void setTime(float seconds);

    bool loop() const { return m_Loop; }
    float duration() const { return m_Duration; }
    const ParticleRange& startLifetime() const { return m_Lifetime; }
    int maxParticles() const { return m_MaxParticles; }

    /// While off, time runs on and nothing is emitted.
    void setEmissionEnabled(bool enabled) { m_EmissionEnabled = enabled; }
    /// Particles a second.
    void setRateOverTime(float rate) { m_Rate = rate; }
    /// Throws RangeError.
    void SetBurstCount(int burst, int count);

    /// Particles are drawn to it by "attraction", and die on coming within "arrivalRadius".
    void setDestination(Handle<Transform> destination) { m_Destination = std::move(destination); }

    /// The live particles, the oldest first, to be read and changed in place. They move in the Particles pass, so
    /// `LateUpdate` sees this frame's.
    std::vector<Particle>& particles() { return m_Particles; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    Vec2 WorldPositionOf(const Particle& particle) const;

    /// `toWorld` is from this object's own space.
    void Draw(DrawList& list, const Affine& toWorld, const Paint& paint) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate(AnimationPass pass) override;

private:
    /// A resumed system may be told to play twice, by its parent and on its own; that must not fire a spent one again.
    enum class Hold { None, Paused, JustResumed };

    template <class Action>
    void ForSelfAndChildren(Action action);
    void Start();

    // In ParticleSimulation.cpp. `toSpace` leads from the object's own space to the one that the particles are in.
    void Simulate(float deltaTime);
    void Move(float deltaTime, const Affine& toSpace);
    void RunEmitter(float deltaTime, const Affine& toSpace);
    void Emit(int count, const Affine& toSpace);
    Particle MakeParticle(const Affine& toSpace) const;

    // The emitter.
    float m_Duration = 1;
    bool m_Loop = false;
    bool m_PlayOnEnable = true;
    bool m_Prewarm = false;
    bool m_WorldSpace = false;
    bool m_EmissionEnabled = true;
    int m_MaxParticles = 200;
    float m_Rate = 0;
    std::vector<ParticleBurst> m_Bursts;
    Vec2 m_Box{0};
    ParticleRange m_Radius;
    float m_Direction = 90;
    float m_Spread = 360;

    // A particle at birth.
    ParticleRange m_Lifetime{1};
    ParticleRange m_Speed;
    ParticleRange m_Size{1};
    ParticleRange m_Rotation;
    ParticleRange m_Spin;
    std::vector<Color> m_Colors;

    // Its life.
    Vec2 m_Gravity{0};
    float m_Drag = 0;
    Handle<Transform> m_Destination;
    float m_Attraction = 0;
    float m_ArrivalRadius = 0;

    // Its look.
    Ref<Sprite> m_Sprite;
    Ref<AnimationCurve> m_SizeOverLifetime;
    Ref<Gradient> m_ColorOverLifetime;
    bool m_AlignToVelocity = false;

    std::vector<Particle> m_Particles;
    float m_Time = 0;
    float m_Owed = 0; ///< The fraction of a particle that the rate has earned so far.
    bool m_IsEmitting = false;
    Hold m_Hold = Hold::None;
    bool m_IsFrozen = false; ///< Disabled on an active object.
};

} // namespace Engine
