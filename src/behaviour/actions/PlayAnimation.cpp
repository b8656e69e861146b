/*
 * Plays a randomly chosen animation on whichever kind of player the target has. Execute tries a
 * skeleton, an animator and a tween in that order and hands over to the matching method, which
 * applies loop and speed and records the duration. Reset starts at once. KeepCurrent lets the
 * running animation end first: the skeleton queues the new one on its own track, while the other
 * two wait through AfterCurrent, which polls isComplete.
 */
#include "behaviour/actions/PlayAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/utils/GameUtils.h"
#include "foundation/utils/RandomUtils.h"
#include "runtime/time/CoroutineManager.h"

namespace QuilloTools::Actions {
namespace {

/// A component stands only for itself, so that content can choose among several on one object.
template <class T>
Handle<T> PlayerOf(const Value& target) {
    const Handle<GameObject> object = target.AsHandle<GameObject>();
    return object ? object->GetComponent<T>() : target.AsHandle<T>();
}

} // namespace

static EnumNames NamesOf(AnimationType) {
    using enum AnimationType;
    return {{"Forward", Forward}, {"Reverse", Reverse}, {"PingPong", PingPong}};
}

static EnumNames NamesOf(ActionType) {
    return {{"KeepCurrent", ActionType::KeepCurrent}, {"Reset", ActionType::Reset}};
}

void PlayAnimation::Describe(TypeBuilder<PlayAnimation>& type) {
    type.Field("animObject", &PlayAnimation::m_AnimObject);
    type.Field("object", &PlayAnimation::m_Object);
    type.Field("animNames", &PlayAnimation::m_AnimNames);
    type.Field("loop", &PlayAnimation::m_Loop);
    type.Field("speed", &PlayAnimation::m_Speed);
    type.Field("layer", &PlayAnimation::m_Layer);
    type.Field("animationType", &PlayAnimation::m_AnimationType);
    type.Field("actionType", &PlayAnimation::m_ActionType);
}

void PlayAnimation::Execute() {
    // The name is drawn anew on each run. PlayTween does not use it, as a tween animation has just
    // the one tween.
    const std::string name = ResultOf(RandomUtils::Random(m_AnimNames)).ToString();
    if (const Handle<SkeletonPlayer> skeleton = PlayerOf<SkeletonPlayer>(m_AnimObject))
        PlaySkeleton(*skeleton, name);
    else if (const Handle<Animator> animator = PlayerOf<Animator>(m_AnimObject))
        PlayAnimator(animator, name);
    else if (const Handle<TweenAnimation> tween = PlayerOf<TweenAnimation>(m_AnimObject))
        PlayTween(*tween);
}

void PlayAnimation::PlaySkeleton(SkeletonPlayer& player, const std::string& name) {
    const bool loop = BoolOf(m_Loop);
    Skeleton& skeleton = player.skeleton();
    player.setLoop(loop);
    player.setTimeScale(FloatOf(m_Speed, 1));
    // SetAnimation replaces what the track is playing, whereas AddAnimation queues behind it, so
    // this method needs no AfterCurrent.
    const Ref<TrackEntry> entry = m_ActionType == ActionType::Reset ? skeleton.SetAnimation(m_Layer, name, loop)
                                                                    : skeleton.AddAnimation(m_Layer, name, loop);
    if (entry)
        m_Duration = entry->animation().duration;
}

void PlayAnimation::PlayAnimator(const Handle<Animator>& animator, const std::string& name) {
    if (const Ref<AnimationClip> clip = animator->FindClip(name)) {
        m_Duration = clip->length();
        clip->setWrapMode(BoolOf(m_Loop) ? WrapMode::Loop : WrapMode::Default);
    }
    // Speed is set before any waiting, so under KeepCurrent it also applies to the animation that
    // is still finishing.
    animator->setSpeed(FloatOf(m_Speed, 1));
    // The start may run much later, so it holds its own copy of name and layer and checks again
    // that the animator still exists.
    const auto start = [animator, name, layer = m_Layer] {
        if (animator && animator->isInitialized())
            animator->Play(name, layer, 0);
    };
    if (m_ActionType == ActionType::Reset)
        start();
    else
        AfterCurrent(start);
}

void PlayAnimation::PlayTween(const TweenAnimation& animation) {
    const Tween tween = animation.tween();
    if (!tween)
        return;
    tween.SetTimeScale(FloatOf(m_Speed, 1));
    m_Duration = animation.duration();
    // Reset restarts the tween whatever the animation type is; the direction is considered only
    // when the current run is kept.
    if (m_ActionType == ActionType::Reset)
        tween.Restart();
    else if (m_AnimationType == AnimationType::Forward)
        AfterCurrent([tween] { tween.PlayForward(); });
    else if (m_AnimationType == AnimationType::Reverse)
        AfterCurrent([tween] { tween.PlayBackwards(); });
}

// Callback and condition hold a handle to this action, not a bare pointer, because it may be gone
// before the wait ends. In that case the condition turns true, which ends the wait, and nothing is
// started.
void PlayAnimation::AfterCurrent(std::function<void()> start) {
    const Handle self(this);
    const auto finishWaiting = [self, start = std::move(start)] {
        if (!self)
            return;
        self->m_IsPlaying = false;
        start();
    };
    // Stopping the earlier wait means that only the latest request starts when two arrive during
    // one animation.
    m_WaitingStart.Stop();
    // This must be set before the coroutine begins, or isComplete would return true at its first
    // line and the start would not wait.
    m_IsPlaying = true;
    m_WaitingStart =
        CoroutineManager::instance().StartCoroutine(finishWaiting, [self] { return !self || self->isComplete(); });
}

bool PlayAnimation::isComplete() const {
    if (!m_IsPlaying)
        return true;
    // `m_Object` lets content wait for a different object from the one that is played. Without a
    // variable there, the played object is watched.
    const Value watched = m_Object.variable ? m_Object.result() : Value(m_AnimObject);
    if (const Handle<Animator> animator = PlayerOf<Animator>(watched))
        return GameUtils::IsComplete(*animator);
    if (const Handle<SkeletonPlayer> player = PlayerOf<SkeletonPlayer>(watched)) {
        const Ref<TrackEntry> current = player->skeleton().GetCurrent(0);
        // A looping entry counts as complete, as waiting for its end would never finish; endless
        // tweens below are treated the same way. An empty track has nothing to wait for.
        return !current || current->loop() || current->isComplete();
    }
    const Handle<TweenAnimation> animation = PlayerOf<TweenAnimation>(watched);
    // When the watched value has no player of the three kinds, the handle is null and the wait
    // ends at once.
    return !animation || animation->loops() == Tween::FOREVER || !animation->tween().isPlaying();
}

} // namespace QuilloTools::Actions
