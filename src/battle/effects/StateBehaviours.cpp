/*
 * Lets animator states drive the battle's timing and other animations. One behaviour matches its
 * state's speed to the song, one reports the runner's jump after a share of the state's length,
 * and one plays a randomly picked animation on entry or exit. The delayed work outlives the
 * callback that started it, so it holds handles and checks them again when it fires.
 */
#include "battle/effects/StateBehaviours.h"

#include "actors/ActorUtils.h"
#include "actors/character/GirlManager.h"
#include "charts/notes/MusicConfigReader.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/DOTweenUtils.h"
#include "foundation/utils/RandomUtils.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {

namespace {

// Shared by all jump timing behaviours, with one slot for each sort. A new start therefore
// replaces a pending start but leaves a pending end running.
struct PendingJumpTimings {
    TaskHandle start;
    TaskHandle end;
};

} // namespace

void OnBPMChangeSpeed::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) {
    // A beat lasts 60 / bpm seconds, so a state of 0.5 s at 180 bpm gets speed 0.5 * 180 / 60 =
    // 1.5 and passes in a third of a second. Setting it on each update follows a change of bpm.
    animator.setSpeed(info.length * MusicConfigReader::Instance().bpm / 60);
}

static EnumNames NamesOf(OnCharacterJumpTiming::JumpState) {
    using enum OnCharacterJumpTiming::JumpState;
    return {{"Start", Start}, {"End", End}};
}

void OnCharacterJumpTiming::Describe(TypeBuilder<OnCharacterJumpTiming>& type) {
    type.Field("percent", &OnCharacterJumpTiming::m_Percent);
    type.Field("state", &OnCharacterJumpTiming::m_State);
    type.Field("endDust", &OnCharacterJumpTiming::m_EndDust);
}

void OnCharacterJumpTiming::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) {
    const bool isStart = m_State == JumpState::Start;
    const auto fire = [runner = Handle(&animator), state = info.shortNameHash, isStart, hasDust = m_EndDust] {
        // During the delay the animator may have been destroyed or have moved on to another state.
        // Then neither the dust nor the jump flag applies.
        if (!runner || runner->GetCurrentStateInfo().shortNameHash != state)
            return;
        if (hasDust)
            ActorUtils::PlayDust();
        GirlManager::instance().SetJumpingAction(isStart);
    };

    TaskHandle& pending = isStart ? Service<PendingJumpTimings>().start : Service<PendingJumpTimings>().end;
    // Must come before the assignment, which overwrites the slot's handle to the earlier task.
    pending.Stop();
    // With a percent of 0.25 and a state of 0.8 s, the timing fires 0.2 s after entry.
    pending = CoroutineManager::instance().Delay(fire, m_Percent * info.length);
}

namespace GameObjectControl {

static EnumNames NamesOf(PlayAnimation::PlayType) {
    using Type = PlayAnimation::PlayType;
    return {{"Skeleton", Type::Skeleton},
            {"Nothing", Type::Nothing},
            {"Animation", Type::Animation},
            {"Animator", Type::Animator}};
}

static EnumNames NamesOf(PlayAnimation::ActionType) {
    using enum PlayAnimation::ActionType;
    return {{"Reset", Reset}, {"KeepCurrent", KeepCurrent}};
}

static EnumNames NamesOf(PlayAnimation::Timing) {
    using enum PlayAnimation::Timing;
    return {{"Enter", Enter}, {"Exit", Exit}};
}

void PlayAnimation::Describe(TypeBuilder<PlayAnimation>& type) {
    type.Field("playType", &PlayAnimation::m_PlayType);
    type.Field("animationNames", &PlayAnimation::m_AnimationNames);
    type.Field("isLoop", &PlayAnimation::m_IsLoop);
    type.Field("actionType", &PlayAnimation::m_ActionType);
    type.Field("timing", &PlayAnimation::m_Timing);
    type.Field("delay", &PlayAnimation::m_Delay);
}

// One behaviour plays at one of the two moments, so a state that needs both takes two behaviours.
void PlayAnimation::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (m_Timing == Timing::Enter)
        Play(animator);
}

void PlayAnimation::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (m_Timing == Timing::Exit)
        Play(animator);
}

void PlayAnimation::Play(Animator& animator) {
    // Picked anew for each play. An empty entry in the list means that nothing plays this time.
    const std::string name = RandomUtils::Random(m_AnimationNames);
    if (name.empty())
        return;
    // PlayType::Nothing matches none of the branches and so plays nothing.
    if (m_PlayType == PlayType::Skeleton)
        PlaySkeleton(animator, name);
    else if (m_PlayType == PlayType::Animation)
        PlayClip(animator, name);
    else if (m_PlayType == PlayType::Animator)
        PlayState(animator, name);
}

void PlayAnimation::PlaySkeleton(const Animator& animator, const std::string& name) const {
    const Handle<SkeletonAnimation> animation = animator.gameObject().GetComponent<SkeletonAnimation>();
    if (!animation) {
        Log::Warning("{} has no skeleton to play {} on", animator.gameObject().name(), name);
        return;
    }
    Skeleton& skeleton = animation->skeleton();
    const Ref<TrackEntry> current = skeleton.GetCurrent(0);
    // A reset replaces track 0 at once and ignores m_Delay. Otherwise the animation is queued
    // behind the current one, unless that one loops, in which case it is left alone and nothing is
    // queued.
    if (m_ActionType == ActionType::Reset)
        skeleton.SetAnimation(0, name, m_IsLoop);
    else if (!current || !current->loop())
        skeleton.AddAnimation(0, name, m_IsLoop, m_Delay);
}

/// The clip player leaves a clip alone that is playing already and stops any other, which serves both action types: a
/// reset cuts another clip short, and lets this one play on.
void PlayAnimation::PlayClip(const Animator& animator, const std::string& name) {
    PlayAfterDelay([player = animator.gameObject().GetComponent<ClipPlayer>(), name] {
        if (player)
            player->Play(name);
    });
}

// Neither m_IsLoop nor m_ActionType has a say here.
void PlayAnimation::PlayState(Animator& animator, const std::string& name) {
    PlayAfterDelay([target = Handle(&animator), name] {
        if (target)
            target->Play(name, 0);
    });
}

void PlayAnimation::PlayAfterDelay(std::function<void()> play) {
    // One delay is kept per behaviour, so entering the state again before it runs out restarts the
    // wait, and just the latest pick plays.
    m_DelaySeq.Kill();
    m_DelaySeq = DOTweenUtils::Delay(std::move(play), m_Delay);
}

} // namespace GameObjectControl
} // namespace GameLogic
