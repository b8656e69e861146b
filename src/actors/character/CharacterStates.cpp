/*
 * Keeps the jump flag and the lane in `GirlManager` in step with the animator's states. Entering a
 * state with `OnToneChange` schedules a lane change, with one waiting slot for each lane, while
 * the jump states set or clear the flag at once.
 */
#include "actors/character/CharacterStates.h"

#include <algorithm>

#include "actors/ActorUtils.h"
#include "actors/action/ActionKeys.h"
#include "actors/action/SpineActionController.h"
#include "actors/character/GirlManager.h"
#include "battle/rules/BattleEnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"

namespace GameLogic {

EnumNames NamesOf(ToneState) {
    return {{"Ground", ToneState::Ground}, {"Air", ToneState::Air}};
}

namespace {

/// At most one change to each lane waits at a time, by `ToneState`.
struct PendingToneChanges {
    TaskHandle toLane[2];
};

} // namespace

void OnToneChange::Describe(TypeBuilder<OnToneChange>& type) {
    type.Field("percent", &OnToneChange::m_Percent);
    type.Field("state", &OnToneChange::m_State);
}

void OnToneChange::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) {
    TaskHandle& pending = Service<PendingToneChanges>().toLane[static_cast<int>(m_State)];
    // Entering again replaces the change that still waits for this lane; one for the other lane is
    // left to its own check of the state.
    pending.Stop();
    const auto change = [&animator, entered = info.shortNameHash, isAir = m_State == ToneState::Air] {
        if (animator.GetCurrentStateInfo().shortNameHash == entered)
            GirlManager::instance().SetTone(isAir);
    };
    // With a percent of 0.5, entry at 0.1 and a length of 0.6 s, the wait is 0.4 * 0.6 = 0.24 s.
    // Entry past the mark gives a negative delay, which becomes 0.
    const float delay = (m_Percent - info.normalizedTime) * info.length;
    pending = ActorUtils::Delay(animator, std::max(delay, 0.0f), change);
}

void OnCharactorJumpStart::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    GirlManager::instance().SetJumpingAction(true);
}

void OnCharactorJumpStart::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    GirlManager::instance().SetJumpingAction(false);
    ActorUtils::PlayDust();
    // While a lane is held, running would replace the action of the hold.
    if (!BattleEnemyManager::instance().IsPressing())
        SpineActionController::Play(ACTION_KEYS::RUN, GIRL_ACTOR);
}

void OnCharactorJumpEnd::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    GirlManager::instance().SetJumpingAction(false);
}

} // namespace GameLogic
