/*
 * Runs one multi-hit note from its entrance to its verdict. OnControllerAttacked shows and counts
 * a hit and finishes with a Perfect at the high threshold, while OnControllerTick ends the note at
 * its last slot or after too long a pause. Both lead to Succuess or Fail, which share InvokeHitEnd
 * to release the camera and the runner. m_IsFlyAway then keeps later taps from counting and later
 * ticks from resolving the note again.
 */
#include "actors/notes/MultHitEnemyController.h"

#include <algorithm>

#include "actors/ActorUtils.h"
#include "actors/action/ActionKeys.h"
#include "actors/action/SpineActionController.h"
#include "actors/character/AttacksController.h"
#include "actors/character/GirlManager.h"
#include "actors/notes/MultiHitCamera.h"
#include "battle/judge/TimeNodeOrder.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/FeverManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

namespace {

// The chart values of the boss's multi-hits.
constexpr std::string_view BOSS_STAYS = "16";
constexpr std::string_view BOSS_LEAVES = "17";

constexpr float TIP_LEAD_SECONDS = 1.2f;
constexpr float LONGEST_PAUSE_SECONDS = 0.5f; ///< Between two hits.
constexpr int PERFECT_BONUS = 200;
constexpr Vec3 STRUCK_POSITION{-3.5f, 0, 0};
constexpr Vec3 FAILED_POSITION{0, -2.2f, 0};

void Raise(std::string_view event) {
    EventManager::instance().Invoke(event);
}

// The count is stored before the event goes out, so a listener that reads the shared state gets
// the new value.
void ShowHitCount(int count) {
    MultHitEnemyController::shared().hitCount = count;
    Raise("Battle/OnMultiHitChanged");
}

bool IsGirlWindingUp() {
    const Handle<Animator>& animator = GirlManager::instance().animator();
    return animator && animator->GetCurrentStateInfo().IsName(ACTION_KEYS::MUL_HIT_START);
}

} // namespace

void MultHitEnemyController::Init() {
    NormalEnemyController::Init();
    Service<MultiHitCamera>().Bind();
    m_MulHitLowThreshold = m_MusicData.GetMulHitLowThreshold();
    m_MulHitMidThreshold = m_MusicData.GetMulHitMidThreshold();
    m_MulHitHighThreshold = m_MusicData.GetMulHitHighThreshold();
}

void MultHitEnemyController::OnControllerStart() {
    NormalEnemyController::OnControllerStart();
    if (m_HitCount == 0)
        Raise("Battle/OnMulHitNoteEnter");
    if (isBoss())
        PlayOnBoss(m_MusicData.noteData.boss_action, m_MusicData.noteData.boss_action);
    // The tip comes 1.2 seconds before dt runs out: a dt of 2.0 waits 0.8 seconds, while a dt of
    // 1.0 would give a negative wait and is raised to 0.
    ActorUtils::Delay(*this, std::max(m_MusicData.dt.ToFloat() - TIP_LEAD_SECONDS, 0.0f), [] {
        if (!StageBattleComponent::instance().isDead)
            Raise("UI/OnMultiHitTip");
    });
}

void MultHitEnemyController::PlayOnBoss(std::string_view stays, std::string_view leaves) const {
    const std::string& chartValue = m_MusicData.noteData.ibms_id;
    // Only "17" picks the leaving clip. "16" is followed by STAND, and other values play the first
    // clip with nothing after it.
    SpineActionController::PlaySkeletonAnim(chartValue == BOSS_LEAVES ? leaves : stays, BOSS_ACTOR, false, true);
    if (chartValue == BOSS_STAYS)
        SpineActionController::PlaySkeletonAnim(ACTION_KEYS::STAND, BOSS_ACTOR, true, false);
}

bool MultHitEnemyController::ControllerMissCheck(int idx, Decimal currentTick) {
    return !IsJudged(BattleEnemyManager::instance().GetPlayResult(idx)) &&
           NormalEnemyController::ControllerMissCheck(idx, currentTick);
}

// Fail calls this too. The argument is ignored in favour of m_Idx. The stored Miss stops later
// taps from counting even where m_IsFlyAway was not set.
bool MultHitEnemyController::OnControllerMiss(int) {
    Raise("Battle/OnMulHitNoteTipExit");
    BattleEnemyManager::instance().SetPlayResult(m_Idx, JudgeResult::Miss);
    NormalEnemyController::OnControllerMiss(m_Idx);
    return true;
}

void MultHitEnemyController::OnControllerAttacked(JudgeResult, bool) {
    BattleProperty::instance().isHpChangable = false;
    m_AtkTime = StageBattleComponent::instance().timeFromMusicStart();
    if (m_IsFlyAway || BattleEnemyManager::instance().GetPlayResult(m_Idx) == JudgeResult::Miss)
        return;

    // ShowHit must come first: it knows the opening hit by a count that is still 0.
    ShowHit();
    CountHit();
    if (m_HitCount >= m_MulHitHighThreshold)
        Finish(JudgeResult::Perfect);
    else if (m_HasLastSlotPassed) // So short that it was first struck after its end: no slot is left to end it.
        ResolveAtLastSlot();
}

void MultHitEnemyController::ShowHit() {
    if (isBoss()) {
        SpineActionController::PlaySkeletonAnim(ACTION_KEYS::BOSS_MULTI_HURT, BOSS_ACTOR, false, true);
    } else {
        transform().setPosition(STRUCK_POSITION);
        PlayAction(ACTION_KEYS::MUL_HURT);
    }

    // The opening hit returns early because Punch would replace the CloseIn move that has just
    // begun.
    if (m_HitCount == 0) {
        Raise("Battle/OnMulHitNoteTipExit");
        SpineActionController::Play(ACTION_KEYS::MUL_HIT_START, GIRL_ACTOR);
        BattleEnemyManager::instance().isMulHitting = true;
        Service<MultiHitCamera>().CloseIn();
        return;
    }
    if (!IsGirlWindingUp())
        SpineActionController::Play(ACTION_KEYS::MUL_HIT_START, GIRL_ACTOR);
    Service<MultiHitCamera>().Punch();
}

void MultHitEnemyController::CountHit() {
    ShowHitCount(++m_HitCount);
}

void MultHitEnemyController::OnControllerTick(const TimeNodeOrder& tno) {
    // Remembered before the early return, so that a first tap arriving after the last slot can
    // still resolve the note.
    m_HasLastSlotPassed |= tno.isLast;
    if (m_HitCount == 0 || m_IsFlyAway)
        return;
    if (tno.isLast) {
        ResolveAtLastSlot();
        return;
    }
    // The pause is measured only once there is a hit. After a hit at 10.0 seconds, a tick at 10.4
    // leaves the note open and one at 10.6 ends it.
    if (StageBattleComponent::instance().timeFromMusicStart() - m_AtkTime <= LONGEST_PAUSE_SECONDS)
        return;
    // Three hits against a low threshold of 4 fail here, although the last slot would have added
    // the fourth.
    if (m_HitCount < m_MulHitLowThreshold) {
        Fail();
    } else {
        Succuess(false, false);
        BreakCombo();
    }
}

/// The runner lands one more blow by herself, unless even that would leave too few.
void MultHitEnemyController::ResolveAtLastSlot() {
    // With a low threshold of 4 and a middle one of 8, 2 hits fail, 3 to 6 give a Great and 7 give
    // a Perfect.
    if (m_HitCount < m_MulHitLowThreshold - 1) {
        Fail();
        return;
    }
    // Read before the added blow is counted. The first test holds a note that needs that blow to
    // reach the low threshold to a Great, even if the middle threshold is no higher.
    const bool isPerfect = m_HitCount >= m_MulHitLowThreshold && m_HitCount >= m_MulHitMidThreshold - 1;
    CountHit();
    Finish(isPerfect ? JudgeResult::Perfect : JudgeResult::Great);
}

void MultHitEnemyController::Finish(JudgeResult result) {
    AttacksController::Instance()->ShowAttack(m_Idx, result);
    Succuess(result == JudgeResult::Perfect, true);
}

void MultHitEnemyController::Succuess(bool isTotal, bool resulted) {
    if (isTotal) {
        StageBattleComponent& stage = StageBattleComponent::instance();
        stage.SetCombo(stage.GetCombo() + 1, true);
        FeverManager::instance().AddFever(static_cast<float>(m_MusicData.noteData.fever));
        TaskStageTarget::instance().AddScore(PERFECT_BONUS);
    }
    if (resulted) {
        BattleEnemyManager::instance().SetPlayResult(m_Idx, isTotal ? JudgeResult::Perfect : JudgeResult::Great);
        // In fever one gold event replaces both others. The state is read after a Perfect has
        // added its own fever.
        if (FeverManager::instance().IsOnFeverState())
            Raise("Battle/OnNoteGoldPerfectHit");
        else
            Raise(isTotal ? "Battle/OnNotePerfectHit" : "Battle/OnNoteGreatHit");
    }

    if (isBoss())
        PlayOnBoss(ACTION_KEYS::BOSS_MULTI_HURT_END1, ACTION_KEYS::BOSS_MULTI_HURT_END2);
    else
        PlayAction(isTotal ? ACTION_KEYS::COMEOUT3 : ACTION_KEYS::COMEOUT2);
    InvokeHitEnd();
    m_IsFlyAway = true;
}

void MultHitEnemyController::Fail() {
    if (isBoss()) {
        PlayOnBoss(ACTION_KEYS::BOSS_MULTI_HURT_CANCELL1, ACTION_KEYS::BOSS_MULTI_HURT_CANCELL2);
    } else {
        transform().setPosition(FAILED_POSITION);
        PlayAction(ACTION_KEYS::MUL_ALIVE);
    }
    OnControllerMiss(m_Idx);
    InvokeHitEnd();
    m_IsFlyAway = true;
}

void MultHitEnemyController::InvokeHitEnd() {
    BattleProperty::instance().isHpChangable = true;
    Service<MultiHitCamera>().PullBack();
    SpineActionController::Play(ACTION_KEYS::MUL_HIT_END, GIRL_ACTOR);
    BattleEnemyManager::instance().isMulHitting = false;
    // Clears only the shared count; m_HitCount keeps its value, which isOver still reads.
    ShowHitCount(0);

    shared().isMulHitEnding = true;
    shared().isBanEmptyAction = true;
    // The landing follows about one sixtieth of a second after MUL_HIT_END starts, and the ban on
    // empty swings outlasts the ending flag. Both flags are static, so the callbacks capture
    // nothing.
    ActorUtils::Delay(*this, 0.0166667f, [] { GirlManager::instance().Land(); });
    ActorUtils::Delay(*this, 0.1333333f, [] { shared().isMulHitEnding = false; });
    ActorUtils::Delay(*this, 0.3f, [] { shared().isBanEmptyAction = false; });
}

} // namespace GameLogic
