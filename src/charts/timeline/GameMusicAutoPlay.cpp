/*
 * Plays the battle without a finger on the screen by setting the press flags and calling the judge
 * itself. The step timer calls AutoPlay before its own work on the same slots, so that work
 * already sees the presses and results made here. Long presses are driven slot by slot, other
 * notes get a press and at times a direct judgement, and multi-hits are struck again after a gap.
 * InitAutoPlay has to run first, because it fills the list of down-hit times that AutoPlay
 * searches.
 */
#include <algorithm>

#include "actors/action/SpineActionController.h"
#include "actors/character/GirlManager.h"
#include "actors/notes/LongPressController.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/timeline/DownHitTimes.h"
#include "charts/timeline/GameMusic.h"
#include "charts/timeline/GameMusicScene.h"
#include "charts/timeline/TouchScript.h"
#include "foundation/utils/MathUtils.h"

// The battle playing itself, through the same judge operations that a touch uses.

namespace GameLogic {
namespace {

using namespace GameGlobal;

void TouchOnTime(const TimeNodeOrder& slot) {
    // The touch carries the note's own tick, not the clock, so a late step adds no lateness: a
    // note at 10.00 handled at 10.02 still gets tickTime 10.00.
    gTouch()->tickTime = slot.md->tick.ToFloat();
}

void JudgePerfect(const TimeNodeOrder& slot) {
    gGameTouchPlay()->TouchResult(slot.idx, JudgeResult::Perfect);
}

void BeginPress(bool isAir) {
    GameTouchPlay& judge = *gGameTouchPlay();
    (isAir ? judge.isJumpBegan : judge.isPunchBegan) = true;
}

void HoldPress(bool isAir) {
    GameTouchPlay& judge = *gGameTouchPlay();
    (isAir ? judge.isJumpStay : judge.isPunchStay) = true;
}

/// Presses the lane that the note calls for, if the character is not there already.
void PressFor(const TimeNodeOrder& slot, bool isJumping) {
    // A block is dodged by pressing the other lane, and just when the character is in its lane: an
    // air block met in a jump gives a ground press, one met on the ground gives none.
    if (slot.md->isBlock()) {
        if (isJumping == slot.isAir)
            BeginPress(!slot.isAir);
    } else if (!slot.isAir || !isJumping || slot.md->doubleIdx != -1) {
        BeginPress(slot.isAir);
    }
}

void FinishLongPress(const TimeNodeOrder& end) {
    JudgePerfect(end);
    BattleEnemyManager::instance().SetLongPressEffect(false, end.isAir);
    if (const auto bar = gGameMusicScene()->spineActionCtrls[LongPressController::GetIdx(end.isAir)])
        bar->DestroyLongPress(JudgeResult::Perfect);
    StageBattleComponent::instance().curLpsIdx(end.isAir) = -1;
}

void AutoPlayLongPress(const TimeNodeOrder& slot) {
    BattleEnemyManager& enemies = BattleEnemyManager::instance();
    TouchOnTime(slot);
    if (slot.isLongPressStart) {
        BeginPress(slot.isAir);
        if (slot.isPerfectNode) {
            enemies.SetLongPressEffect(true, slot.isAir);
            JudgePerfect(slot);
        }
    } else {
        HoldPress(slot.isAir);
        if (slot.isPerfectNode && enemies.IsPressing()) {
            enemies.AddHp(slot.idx, -1);
            JudgePerfect(slot);
        }
        if (slot.isPerfectNode && slot.isLongPressEnd)
            FinishLongPress(slot);
    }
    HoldPress(slot.isAir);
    gGameTouchPlay()->MoveTouchPhaser();
}

} // namespace

void GameMusic::InitAutoPlay() {
    m_DownHitTime = PlanDownHits(StageBattleComponent::instance().GetMusicData());
}

void GameMusic::AutoPlay(Slots slots, Decimal ts) {
    // The search needs an exact float match in an ascending list, so the tick is rounded to two
    // decimals first: 12.3401 finds a planned 12.34.
    if (std::ranges::binary_search(m_DownHitTime, MathUtils::Round(ts.ToFloat(), 2)))
        SpineActionController::Play("char_downhit", GIRL_ACTOR);

    const float now = StageBattleComponent::instance().timeFromMusicStart();
    // A step judges one single note at most.
    bool hasJudged = false;
    for (const TimeNodeOrder& slot : slots) {
        gGameTouchPlay()->isJumpBegan = false;
        gGameTouchPlay()->isPunchBegan = false;
        // A long press does not use up the step's one judgement, so a note in the other lane still
        // gets its own.
        if (slot.isLongPressType()) {
            AutoPlayLongPress(slot);
            continue;
        }
        if (!hasJudged && (slot.isPerfectNode || slot.md->isItem()))
            hasJudged = AutoPlayNote(slot, now);
        if (slot.isMuling)
            AutoPlayMulHit(slot, now);
    }
}

/// Tells whether it judged the note directly.
bool GameMusic::AutoPlayNote(const TimeNodeOrder& slot, float now) {
    const MusicData& note = *slot.md;
    const bool isJumping = GirlManager::instance().IsJumpingAction();
    TouchOnTime(slot);
    // StepItem collects a ground item from a character on the ground, so no press is needed.
    if (note.isItem() && !slot.isAir && !isJumping)
        return false;
    PressFor(slot, isJumping);
    if (slot.isMulStart)
        m_MulHitTime = now;

    if (note.isItem() && BattleEnemyManager::instance().IsDead(slot.idx))
        return false;
    if (note.isItem() || note.isBlock() || note.doubleIdx >= 1) {
        gGameTouchPlay()->BeginTouchPhaser();
        return false;
    }
    JudgePerfect(slot);
    return true;
}

void GameMusic::AutoPlayMulHit(const TimeNodeOrder& slot, float now) {
    if (!IsHit(BattleEnemyManager::instance().GetPlayResult(slot.idx)))
        return;
    TouchOnTime(slot);
    // AutoPlayNote set m_MulHitTime at the opening press, so the first repeat waits too. With a
    // gap of 0.1 and a strike at 5.00, a step at 5.08 does nothing and one at 5.12 strikes.
    if (now - m_MulHitTime > m_MulHitHardTime) {
        JudgePerfect(slot);
        m_MulHitTime = now;
    }
}

} // namespace GameLogic
