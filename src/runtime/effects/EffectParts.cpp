/*
 * Gathers the animated components of one effect instance at construction and then measures,
 * rewinds and pauses them as a group. The `LengthOf` overloads give each kind of component a
 * length, with 0 for one that loops, and `Length` takes the largest. The lists are not refreshed,
 * so components added later are not covered.
 */
#include "runtime/effects/EffectParts.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/TweenAnimation.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools {

namespace {

// Skips components that were destroyed after they were collected.
template <class T, class Action>
void ForEach(const std::vector<Handle<T>>& parts, Action action) {
    for (const Handle<T>& part : parts) {
        if (part)
            action(*part);
    }
}

float LengthOf(const ParticleSystem& system) {
    // A particle system is measured by its particles' largest start lifetime, not by how long it
    // emits.
    return system.loop() ? 0 : system.startLifetime().largest();
}

float LengthOf(const TweenAnimation& tween) {
    // A negative loop count means that the tween repeats without end.
    return tween.loops() < 0 ? 0 : tween.duration();
}

float LengthOf(const Animator& animator) {
    // Only the state that is current at the time of the call is measured, so the result depends on
    // when `Length` runs.
    const AnimatorStateInfo state = animator.GetCurrentStateInfo();
    return state.loop ? 0 : state.length;
}

float LengthOf(const ClipPlayer& player) {
    return !player.clip() || player.clip()->isLooping() ? 0 : player.clip()->length();
}

float LengthOf(const SkeletonAnimation& skeleton) {
    if (skeleton.loop() || !skeleton.skeletonData())
        return 0;
    const SkeletonClip* clip = skeleton.skeletonData()->FindAnimation(skeleton.animationName());
    // An animation name that the skeleton's data lacks counts as 0 and does not affect the
    // maximum.
    return clip ? clip->duration : 0;
}

} // namespace

EffectParts::EffectParts(const Handle<GameObject>& instance) : m_Instance(instance) {
    instance->CollectComponents(m_Pars, Inactive::Include);
    instance->CollectComponents(m_Tweens, Inactive::Include);
    instance->CollectComponents(m_Animators, Inactive::Include);
    instance->CollectComponents(m_Animations, Inactive::Include);
    instance->CollectComponents(m_SAnimations, Inactive::Include);

    ForEach(m_Tweens, [](TweenAnimation& tween) {
        tween.setAutoPlay(true);
        // A finished tween has to stay alive, because the pooled instance is used again and
        // `Rewind` needs the same tween.
        tween.setAutoKill(false);
        tween.setRestartOnEnable(true);
        tween.setPauseOnDisable(true);
    });
}

float EffectParts::Length() const {
    float longest = 0;
    // The generic lambda lets each list pick its own `LengthOf`. Parts of 0.4 and 1.2 seconds
    // beside a looping one measure 0.4, 1.2 and 0, which gives 1.2.
    const auto measure = [&](const auto& part) { longest = std::max(longest, LengthOf(part)); };
    ForEach(m_Pars, measure);
    ForEach(m_Tweens, measure);
    ForEach(m_Animators, measure);
    ForEach(m_Animations, measure);
    ForEach(m_SAnimations, measure);
    return longest;
}

// Const covers only the lists of handles; the components behind them do change.
void EffectParts::Rewind() const {
    ForEach(m_Pars, [](ParticleSystem& system) { system.setTime(0); });
    ForEach(m_Tweens, [](TweenAnimation& tween) { tween.tween().Rewind(); });
    ForEach(m_Animators, [](Animator& animator) { GameUtils::SetTime(animator, 0); });
    ForEach(m_Animations, [](ClipPlayer& player) { player.Rewind(); });
    ForEach(m_SAnimations, [](SkeletonAnimation& player) {
        // Track 0 may have nothing playing, and then there is no time to set back.
        if (const auto entry = player.skeleton().GetCurrent(0))
            entry->setTrackTime(0);
    });
}

void EffectParts::SetPaused(bool isPaused) const {
    ForEach(m_Pars, [&](ParticleSystem& system) { isPaused ? system.Pause() : system.Play(); });
    ForEach(m_Tweens, [&](TweenAnimation& part) {
        if (isPaused)
            part.tween().Pause();
        else
            part.tween().Play();
    });
    // These three kinds are stopped by disabling the component. No earlier state is remembered, so
    // resuming enables all of them and plays every particle system and tween.
    const auto freeze = [&](Component& part) { part.setEnabled(!isPaused); };
    ForEach(m_Animators, freeze);
    ForEach(m_Animations, freeze);
    ForEach(m_SAnimations, freeze);
}

} // namespace QuilloTools
