/*
 * Runs one step of the battle for the slots that are due at a tick. It counts down the
 * invincibility, lets auto-play act, applies the skills that change HP over time, then goes
 * through the slots to drive long presses, items, multi-hits and blocks, and at last checks
 * whether the song has ended. Auto-play comes before the slots so that its presses count in the
 * same step, and a dead character stops the whole step at the start. The current long press of
 * each lane is kept in the stage component, set when a head is met and dropped when the lane shows
 * no more press slots.
 */
#include "actors/character/GirlManager.h"
#include "actors/notes/LongPressController.h"
#include "actors/notes/MultHitEnemyController.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/judge/GameMissPlay.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GameMusic.h"
#include "charts/timeline/GameMusicScene.h"
#include "charts/timeline/TouchScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/events/EventManager.h"

// What happens in every slot of a battle, whether or not the player does anything.

namespace GameLogic {
namespace {

using namespace GameGlobal;

bool IsMultipleOf(Decimal time, Decimal period) {
    // Truncating drops the remainder, so the product equals the time just for whole multiples: 1.5
    // by 0.5 gives 3 and matches, 1.6 gives 3.2, then 3, then 1.5 and does not. A negative period
    // works the same way, and a period of 0 is ruled out before the division.
    return period != 0 && (time / period).Truncate() * period == time;
}

/// None for a note whose object is missing or of another kind.
template <class Controller>
Handle<Controller> ControllerOf(const TimeNodeOrder& slot) {
    return gGameMusicScene()->objCtrls[slot.idx].As<Controller>();
}

void CountDownInvincibility() {
    GameMissPlay& misses = *gGameMissPlay();
    if (misses.GetMissHardTime() > 0)
        misses.SetMissHardTime(misses.GetMissHardTime() - FixUpdateTimer::dInterval);
}

void BeginRevival(BattleProperty& skills) {
    // This is shown in each step that finds the HP below the line; what follows happens once,
    // guarded by isReviveInvoked.
    AttackEffectManager::instance()->ShowRecovery();
    if (skills.isReviveInvoked)
        return;
    EventManager::instance().Invoke("Battle/OnFanRobotStartRevive");
    gGameMissPlay()->SetMissHardTime(skills.skillMissHardTime);
    BattleRoleAttributeComponent::instance().MissHardEffect(skills.skillMissHardTime.ToFloat());
    skills.isReviveInvoked = true;
}

void StepRevival(BattleProperty& skills, int hp, Decimal ts) {
    if (skills.reviveDeadline <= 0 || skills.reviveDuration <= 0 || StageBattleComponent::instance().isDead)
        return;
    if (hp < skills.reviveDeadline)
        BeginRevival(skills);
    // Once begun, the healing goes on even if the HP climbs back over the line, until the duration
    // is used up. A duration of 3 with a reviveValue of 0.5 gives six heals of 1 HP, after which
    // the check at the top ends it.
    if (skills.isReviveInvoked && IsMultipleOf(ts, skills.reviveValue)) {
        BattleRoleAttributeComponent::instance().AddHp(1);
        skills.reviveDuration -= skills.reviveValue;
    }
}

void StepHpDrift(const BattleProperty& skills, int hp, Decimal ts) {
    // The sign of hpChangedPerTime gives the direction and its size the period: -2 takes 1 HP at
    // every tick that is a multiple of 2. At 0 HP nothing drifts, so a gain cannot bring the
    // character back.
    const bool drifts = skills.isHpChangable && hp > 0 && !StageBattleComponent::instance().isDead;
    if (drifts && IsMultipleOf(ts, skills.hpChangedPerTime))
        BattleRoleAttributeComponent::instance().AddHp(skills.hpChangedPerTime > 0 ? 1 : -1);
}

void StepItem(const TimeNodeOrder& slot) {
    // Being in the item's lane is enough to collect it, and no press is asked for.
    if (GirlManager::instance().IsAir() != slot.isAir)
        return;
    gGameTouchPlay()->DisMissHardTime();
    if (const auto item = ControllerOf<BaseSpineObjectController>(slot))
        item->OnControllerAttacked(JudgeResult::Perfect, false);
}

void PassBlock(const TimeNodeOrder& slot) {
    const auto score = static_cast<float>(slot.md->noteData.score);
    TaskStageTarget::instance().AddScore(RoundToInt(score * BattleProperty::instance().blockNoteRate));
    BattleEnemyManager::instance().SetPlayResult(slot.idx, JudgeResult::Perfect);
    TaskStageTarget::instance().AddBlock(1);
    EventManager::instance().Invoke(GirlManager::instance().IsAir() ? "Battle/OnNotePassAir" : "Battle/OnNotePass");
}

/// A block hurts in the Great part of its window, and is passed if it has not by the end.
void StepBlock(const TimeNodeOrder& slot, Decimal ts) {
    BattleEnemyManager& enemies = BattleEnemyManager::instance();
    if (!IsJudged(enemies.GetPlayResult(slot.idx)) && slot.result == JudgeResult::Great) {
        if (GirlManager::instance().IsAir() == slot.isAir)
            gGameMissPlay()->MissCube(slot.idx, ts);
    } else if (slot.result == JudgeResult::Perfect) {
        enemies.isMulHitting = false;
        if (!slot.isAir)
            MultHitEnemyController::shared().isBanEmptyAction = false;
    }
    // The result is read again here, so that a miss recorded in this same slot keeps the block
    // from being scored as passed.
    if (slot.isLast && enemies.GetPlayResult(slot.idx) != JudgeResult::Miss)
        PassBlock(slot);
}

bool IsSongOver() {
    const Handle<AudioSource>& song = AudioManager::instance().bgm();
    return song && song->clip() && StageBattleComponent::instance().timeFromMusicStart() >= song->clip()->length();
}

} // namespace

void GameMusic::TimerStepTrigger(Decimal ts) {
    StageBattleComponent& stage = StageBattleComponent::instance();
    if (stage.isDead)
        return;
    CountDownInvincibility();

    const Slots slots = stage.GetAllTimeNodeByTick(ts);
    if (stage.IsAutoPlay())
        AutoPlay(slots, ts);

    BattleProperty& skills = BattleProperty::instance();
    const int hp = BattleRoleAttributeComponent::instance().GetHp();
    StepRevival(skills, hp, ts);
    // The check below sees the note index left by the previous step, as StepSlots runs later. The
    // drift therefore still acts in the step after the last note is first met, and is switched off
    // right after that.
    StepHpDrift(skills, hp, ts);
    // The drift lasts from the first note to the last.
    if (m_CurTnoIndex >= stage.lastTnoIndex)
        skills.isHpChangable = false;

    StepSlots(slots, ts);
    if (IsSongOver())
        EndStage();
}

void GameMusic::StepSlots(Slots slots, Decimal ts) {
    bool sawAirPress = false;
    bool sawGroundPress = false;
    for (TimeNodeOrder& slot : slots) {
        m_CurTnoIndex = slot.idx;
        if (slot.idx == 1 && !slot.isLongPressType() && !slot.isMulType())
            BattleProperty::instance().isHpChangable = true;
        if (slot.isLongPressType()) {
            (slot.isAir ? sawAirPress : sawGroundPress) = true;
            StepLongPress(slot);
        }
        if (slot.md->isItem())
            StepItem(slot);
        if (const auto multiHit = slot.isMuling ? ControllerOf<MultHitEnemyController>(slot) : nullptr)
            multiHit->OnControllerTick(slot);
        if (slot.md->isBlock())
            StepBlock(slot, ts);
    }

    // A lane with no long-press slot at this tick has no press under way, so its index is cleared
    // and cannot go on naming a bar that has passed.
    StageBattleComponent& stage = StageBattleComponent::instance();
    if (!sawGroundPress)
        stage.curPunchLpsIdx = -1;
    if (!sawAirPress)
        stage.curJumpLpsIdx = -1;
}

/// The head of a long press looks for a finger that has just come down. A press has a fixed step of its own, in which
/// the timers often reach no new slot, so the head is shown the press here, at the press's own millisecond.
void GameMusic::OfferPressToHeads() {
    // Auto-play is left out because it sets the same began flags itself and judges its long
    // presses without this call.
    const GameTouchPlay& judge = *gGameTouchPlay();
    StageBattleComponent& stage = StageBattleComponent::instance();
    if (!(judge.isJumpBegan || judge.isPunchBegan) || stage.isDead || stage.IsAutoPlay())
        return;
    for (TimeNodeOrder& slot : stage.GetTimeNodeByTick(gTouch()->tickTime)) {
        if (slot.isLongPressStart)
            StepLongPress(slot);
    }
}

void GameMusic::StepLongPress(TimeNodeOrder& slot) {
    StageBattleComponent& stage = StageBattleComponent::instance();
    // The index is set at the first slot of a head and not at the following ones. If the head of
    // note 40 spans several slots and the index is cleared in between, the later slots do not
    // bring it back.
    if (slot.idx != m_TnoIdx && slot.isLongPressStart)
        stage.curLpsIdx(slot.isAir) = slot.idx;
    m_TnoIdx = slot.idx;

    // An end node is handled in its last slot alone, so the player has the whole window to let go.
    // The hit is then offered before LeaveStage, which auto-play reaches too, though it skips the
    // hit.
    const auto press = ControllerOf<LongPressController>(slot);
    if (!press || (slot.isLongPressEnd && !slot.isLast))
        return;
    if (!stage.IsAutoPlay())
        press->OnControllerHit(slot);
    if (slot.isLongPressEnd)
        press->LeaveStage();
}

} // namespace GameLogic
