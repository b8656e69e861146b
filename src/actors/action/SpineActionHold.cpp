/*
 * Turns the start and end of a lane's hold into what the player sees and hears.
 * PlayLongPressEffect finds the lane's bar, switches its sparks, picks the runner's pose from the
 * state of both lanes, then writes the lane's pressing flag and settles the sound and
 * isHpChangable. The sparks are remembered per lane in a shared HoldParticles, so an end can reach
 * them after the bar has gone.
 */
#include "actors/action/ActionKeys.h"
#include "actors/action/SpineActionController.h"
#include "actors/character/GirlActionController.h"
#include "actors/character/GirlManager.h"
#include "actors/notes/LongPressController.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Service.h"

namespace GameLogic {

namespace {

/// The sparks of each lane's last press, ground first. They can still be switched off when the lane has no bar.
struct HoldParticles {
    SpineActionController::Particles ofLane[2];
};

void PlayOnGirl(std::string_view actionKey, bool isOverride = true) {
    SpineActionController::Play(actionKey, GIRL_ACTOR, 0, isOverride);
}

void BeginGroundHold(const BattleEnemyManager& lanes) {
    if (lanes.isAirPressing) {
        PlayOnGirl(ACTION_KEYS::PRESS_AIR_TO_BIG);
    } else if (lanes.isCharacterAirHitting) {
        PlayOnGirl(ACTION_KEYS::PRESS_HIT_TO_GROUND);
    } else {
        // The jump's action replaces what is playing, while PRESS is sent without override, so it
        // follows that action instead of cutting it off.
        if (GirlManager::instance().IsJumpingAction())
            PlayOnGirl(ACTION_KEYS::JUMP_DOWN_PRESS);
        PlayOnGirl(ACTION_KEYS::PRESS, false);
    }
}

void BeginAirHold(const BattleEnemyManager& lanes) {
    if (lanes.isGroundPressing) {
        PlayOnGirl(ACTION_KEYS::PRESS_GROUND_TO_BIG);
    } else if (lanes.isCharacterGroundHitting) {
        PlayOnGirl(ACTION_KEYS::PRESS_HIT_TO_AIR);
    } else if (GirlManager::instance().IsAir()) {
        PlayOnGirl(ACTION_KEYS::AIR_PRESSING);
    } else {
        PlayOnGirl(ACTION_KEYS::AIR_PRESS_START);
        PlayOnGirl(ACTION_KEYS::AIR_PRESSING, false);
    }
}

void EndAirHold(const BattleEnemyManager& lanes) {
    if (lanes.isGroundPressing) {
        PlayOnGirl(ACTION_KEYS::PRESS_BIG_TO_GROUND);
        return;
    }
    const bool isJumping = GirlManager::instance().IsJumpingAction();
    PlayOnGirl(isJumping ? ACTION_KEYS::AIR_PRESS_END : ACTION_KEYS::PRESS_BIG_TO_GROUND);
    // Only the skeleton gets RUN: the animator stays in the state chosen just above, and the
    // synchronised copies are not told.
    SpineActionController::PlaySkeleton(ACTION_KEYS::RUN, GIRL_ACTOR);
}

// The flag of the lane being changed still has its old value here, so each branch relies only on
// the other lane's flag.
void PoseGirl(bool isTo, bool isAir, const BattleEnemyManager& lanes) {
    if (isTo && isAir)
        BeginAirHold(lanes);
    else if (isTo)
        BeginGroundHold(lanes);
    else if (isAir)
        EndAirHold(lanes);
    else
        PlayOnGirl(lanes.isAirPressing ? ACTION_KEYS::PRESS_BIG_TO_AIR : ACTION_KEYS::RUN);
}

void SwitchHoldSound(bool isOn) {
    const Handle<AudioSource> sound = GirlManager::instance().girlEffectAs;
    if (!sound)
        return;
    sound->setLoop(isOn);
    if (isOn)
        sound->Play();
    else
        sound->Stop();
}

} // namespace

Handle<SpineActionController> SpineActionController::curPlpSac() {
    return LongPressController::GetSac(false);
}

Handle<SpineActionController> SpineActionController::curJlpSac() {
    return LongPressController::GetSac(true);
}

void SpineActionController::PlayLongPressEffect(bool isTo, bool isAir) {
    const Handle<SpineActionController> bar = isAir ? curJlpSac() : curPlpSac();
    Particles& sparks = Service<HoldParticles>().ofLane[isAir];
    if (bar)
        sparks = bar->m_ClipParticles;
    // A start without a bar must not light sparks kept from an earlier press, but an end without
    // one still has to put them out.
    if (bar || !isTo)
        SwitchSparks(sparks, isTo);
    if (bar && !isTo)
        bar->StopStar();

    BattleEnemyManager& lanes = BattleEnemyManager::instance();
    if (!StageBattleComponent::instance().isDead)
        PoseGirl(isTo, isAir, lanes);
    const Handle<GirlActionController> girl = GirlActionController::instance();
    if (!isTo && girl && girl->isGhostShowing())
        girl->GhostDisappear(0);

    (isAir ? lanes.isAirPressing : lanes.isGroundPressing) = isTo;
    // IsPressing is asked after the flag is written, so it sees this change. If the ground lane
    // ends while it still reports a press in the air, the sound goes on looping and isHpChangable
    // stays false.
    if (isTo || !lanes.IsPressing()) {
        SwitchHoldSound(isTo);
        BattleProperty::instance().isHpChangable = !isTo;
    }
}

} // namespace GameLogic
