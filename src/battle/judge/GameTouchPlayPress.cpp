// Which notes a press strikes.

#include <algorithm>

#include "actors/character/AttacksController.h"
#include "actors/character/GirlManager.h"
#include "battle/judge/GameMissPlay.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/TouchScript.h"
#include "engine/core/Log.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {

namespace {

/// How long the runner takes to change lanes, as far as blocks are concerned.
constexpr int LANE_CHANGE_MILLISECONDS = 17;
constexpr float LANE_CHANGE_SECONDS = 0.017f;

/// A block hurts in the Great part of its window. Gives the note of the first that does so then and there, or -1.
int FindHurtingBlock(float time, bool isAir) {
    for (const TimeNodeOrder& slot : StageBattleComponent::instance().GetTimeNodeByTick(time)) {
        if (slot.md->isBlock() && slot.isAir == isAir && slot.result == JudgeResult::Great)
            return slot.idx;
    }
    return -1;
}

/// A block on the lane that the runner is heading for does not hurt her for having gone there.
void ExcuseBlockAhead(float pressTime, bool isAir) {
    if (const int block = FindHurtingBlock(pressTime + LANE_CHANGE_SECONDS, isAir); block >= 0)
        BattleEnemyManager::instance().SetPlayResult(block, JudgeResult::Perfect);
}

/// A block on the lane that she is leaving still catches her.
void RunIntoBlockBehind(float pressTime, bool isAir) {
    for (int ahead = 1; ahead <= LANE_CHANGE_MILLISECONDS; ++ahead) {
        const float time = pressTime + static_cast<float>(ahead) * 0.001f;
        if (const int block = FindHurtingBlock(time, isAir); block >= 0) {
            GameGlobal::gGameMissPlay()->MissCube(block, Decimal::FromFloat(time));
            return;
        }
    }
}

} // namespace

void GameTouchPlay::Press::Clear() {
    strikes.clear();
    isHandled = false;
    isBesideBlock = false;
}

void GameTouchPlay::Press::Take(TimeNodeOrder& slot, JudgeResult result) {
    slot.isConsumed = true;
    strikes.push_back({&slot, result});
    isHandled = true;
}

void GameTouchPlay::TouchActionResult(TouchAction actionType) {
    StageBattleComponent& stage = StageBattleComponent::instance();
    const JudgeIndex::Slots slots = stage.GetTimeNodeByTick(GameGlobal::gTouch()->tickTime);
    if (slots.empty() || !stage.isInGame) {
        PressEmpty(actionType);
        return;
    }

    m_Press.Clear();
    hasReactAir = false;
    hasReactGround = false;
    for (TimeNodeOrder& slot : slots) {
        if (!VisitSlot(slot, actionType))
            return;
    }

    for (const Press::Strike& strike : m_Press.strikes)
        CheckLaneChange(*strike.slot);
    for (const Press::Strike& strike : m_Press.strikes)
        TouchResult(strike.slot->idx, stage.IsAutoPlay() ? JudgeResult::Perfect : strike.result, actionType);

    if (m_Press.isHandled)
        return;
    PressEmpty(actionType);
    // Dodging a block is an empty press too, and must not cost the next note.
    if (m_Press.isBesideBlock)
        OpenLanesNextFrame();
}

bool GameTouchPlay::VisitSlot(TimeNodeOrder& slot, TouchAction actionType) {
    if (slot.isConsumed || slot.md->isItem())
        return true;
    if (slot.md->isBlock()) {
        m_Press.isBesideBlock |= slot.result == JudgeResult::Perfect;
        return true;
    }
    if (!IsPlayEmpty(slot.idx))
        return false;

    if (slot.isLongPressType()) {
        // A long press judges its own head.
        const BattleEnemyManager& enemies = BattleEnemyManager::instance();
        m_Press.isHandled |= enemies.isCharacterAirHitting || enemies.isCharacterGroundHitting;
    } else if (slot.isMulType()) {
        VisitMultiHit(slot, actionType);
    } else {
        VisitSingleNote(slot);
    }
    return true;
}

/// Either lane strikes a multi-hit note, and its first hit decides the result of all the others.
void GameTouchPlay::VisitMultiHit(TimeNodeOrder& slot, TouchAction actionType) {
    const JudgeResult played = BattleEnemyManager::instance().GetPlayResult(slot.idx);
    if (slot.isMuling && !IsHit(played)) {
        PressEmpty(actionType);
        m_Press.isHandled = true;
        return;
    }
    m_Press.Take(slot, IsJudged(played) ? played : slot.result);
}

/// Each lane takes one note a press. The boss's own attacks can be struck from either.
void GameTouchPlay::VisitSingleNote(TimeNodeOrder& slot) {
    if (IsJudged(BattleEnemyManager::instance().GetPlayResult(slot.idx)))
        return;

    const bool isOnBothLanes = slot.md->isBossBody();
    if (isJumpBegan && !hasReactAir && (slot.isAir || isOnBothLanes)) {
        hasReactAir = true;
        m_Press.Take(slot, slot.result);
    } else if (isPunchBegan && !hasReactGround && (!slot.isAir || isOnBothLanes)) {
        hasReactGround = true;
        m_Press.Take(slot, slot.result);
        if (GameGlobal::IS_DEBUG)
            Log::Info("{} play result is {}", slot.idx, static_cast<int>(slot.result));
    }
}

void GameTouchPlay::CheckLaneChange(const TimeNodeOrder& struck) const {
    const bool isRunnerInAir = GirlManager::instance().IsAir();
    if (struck.isAir == isRunnerInAir)
        return;

    const float pressTime = GameGlobal::gTouch()->tickTime;
    if (struck.isRight || struck.result == JudgeResult::Perfect || struck.isMulType())
        ExcuseBlockAhead(pressTime, struck.isAir);
    if (struck.isRight || struck.isPerfectNode)
        RunIntoBlockBehind(pressTime, isRunnerInAir);
}

void GameTouchPlay::PressEmpty(TouchAction actionType) {
    AttacksController::Instance()->ShowAttack(AttacksController::FAIL_PLAY_IDX1, JudgeResult::None, actionType);
    MissHardTime();
}

void GameTouchPlay::OpenLanesNextFrame() {
    const auto open = [self = Handle(this)] {
        if (self)
            self->DisMissHardTime();
    };
    CoroutineManager::instance().Delay(open, 1, false);
}

bool GameTouchPlay::IsStruckInAir(const MusicData& md) {
    return md.isAir() || (md.isBossBody() && GameGlobal::gTouch()->IsJumpTouch(TouchPhase::Began));
}

bool GameTouchPlay::IsPlayEmpty(int idx) const {
    return idx >= 0 && idx < std::ssize(StageBattleComponent::instance().GetMusicData());
}

} // namespace GameLogic
