#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Tween.h"
#include "foundation/Framework.h"

// What content attaches to animator states to tie them to the battle.

namespace GameLogic {

/// Makes one pass of its state last one beat of the song.
class OnBPMChangeSpeed : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};

/// Tells the runner, part of the way through its state, that her jump starts or ends. Entering another such state
/// calls off the pending timing of the same sort.
class OnCharacterJumpTiming : public StateBehaviour {
public:
    enum class JumpState { Start, End };

    static void Describe(TypeBuilder<OnCharacterJumpTiming>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;

private:
    float m_Percent = 0; ///< Of the state's length, from 0 to 1.
    JumpState m_State = JumpState::Start;
    bool m_EndDust = true;
};

namespace GameObjectControl {

/// Plays one of several animations on the animator's object when its state is entered or left.
class PlayAnimation : public StateBehaviour {
public:
    enum class PlayType { Skeleton, Nothing, Animation, Animator };
    enum class ActionType { Reset, KeepCurrent };
    enum class Timing { Enter, Exit };

    static void Describe(TypeBuilder<PlayAnimation>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;

private:
    void Play(Animator& animator);
    void PlaySkeleton(const Animator& animator, const std::string& name) const;
    void PlayClip(const Animator& animator, const std::string& name);
    void PlayState(Animator& animator, const std::string& name);
    void PlayAfterDelay(std::function<void()> play);

    PlayType m_PlayType = PlayType::Skeleton;
    std::vector<std::string> m_AnimationNames;
    bool m_IsLoop = false;
    ActionType m_ActionType = ActionType::Reset;
    Timing m_Timing = Timing::Enter;
    /// Seconds. A skeleton waits only when it keeps its current animation.
    float m_Delay = 0;

    Tween m_DelaySeq;
};

} // namespace GameObjectControl
} // namespace GameLogic
