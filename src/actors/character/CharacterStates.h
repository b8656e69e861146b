#pragma once

#include "engine/animation/AnimatorController.h"
#include "foundation/Framework.h"

// Behaviours on the states of the runner's animator. They keep what the rules know of her in step with what is seen.

namespace GameLogic {

enum class ToneState { Ground, Air };

/// Puts her in a lane part of the way through the state, unless she has left the state by then.
class OnToneChange : public StateBehaviour {
public:
    static void Describe(TypeBuilder<OnToneChange>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;

private:
    float m_Percent = 0; ///< Of the state's length.
    ToneState m_State = ToneState::Ground;
};

/// She jumps for as long as the state lasts, then lands and runs on.
class OnCharactorJumpStart : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override;
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override;
};

/// Her jump is over when the state begins.
class OnCharactorJumpEnd : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override;
};

} // namespace GameLogic
