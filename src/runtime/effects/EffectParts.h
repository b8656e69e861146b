#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Framework.h"

namespace Engine {
class Animator;
class ClipPlayer;
class ParticleSystem;
class SkeletonAnimation;
class TweenAnimation;
} // namespace Engine

namespace QuilloTools {

/// Everything that moves in one instance of an effect, found once.
class EffectParts {
public:
    /// Also makes the instance's tweens play each time it is activated.
    explicit EffectParts(const Handle<GameObject>& instance);

    const Handle<GameObject>& instance() const { return m_Instance; }

    /// Seconds of the longest part that does not loop; 0 when all do.
    float Length() const;
    void Rewind() const;
    void SetPaused(bool isPaused) const;

private:
    Handle<GameObject> m_Instance;
    std::vector<Handle<ParticleSystem>> m_Pars;
    std::vector<Handle<TweenAnimation>> m_Tweens;
    std::vector<Handle<Animator>> m_Animators;
    std::vector<Handle<ClipPlayer>> m_Animations;
    std::vector<Handle<SkeletonAnimation>> m_SAnimations;
};

} // namespace QuilloTools
