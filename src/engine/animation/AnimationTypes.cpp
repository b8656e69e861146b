/*
 * Registers the animation types in groups: curves and tweens, clips and animators, skeletons, and
 * particles. Skeletons and particles each have both a Renderer and a Graphic form, registered as
 * separate types.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleGraphic.h"
#include "engine/animation/ParticleRenderer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

// The bases Object, Asset and Component are registered by RegisterCoreTypes, which
// RegisterEngineTypes calls first. The strings are names that content may write, for example as
// the kind in a property path, so changing one breaks content that uses it.
void RegisterAnimationTypes() {
    Register<AnimationCurve, Object>("AnimationCurve");
    Register<Gradient, Object>("Gradient");
    Register<TweenAnimation, Component>("TweenAnimation");

    Register<AnimationClip, Asset>("AnimationClip");
    Register<ClipPlayer, Component>("ClipPlayer");
    Register<AnimatorController, Asset>("AnimatorController");
    Register<StateBehaviour, Object>("StateBehaviour");
    Register<Animator, Component>("Animator");

    Register<SkeletonData, Asset>("SkeletonData");
    Register<SkeletonAnimation, Component>("SkeletonAnimation");
    Register<SkeletonRenderer, Renderer>("SkeletonRenderer");
    Register<SkeletonGraphic, Graphic>("SkeletonGraphic");
    Register<SkeletonAnimator, Component>("SkeletonAnimator");
    Register<BoneFollower, Component>("BoneFollower");

    Register<ParticleSystem, Component>("ParticleSystem");
    Register<ParticleRenderer, Renderer>("ParticleRenderer");
    Register<ParticleGraphic, Graphic>("ParticleGraphic");
}

} // namespace Engine
