// What a struck note does to the tally, the combo and the score.

#include <algorithm>

#include "actors/character/AttacksController.h"
#include "actors/character/GirlManager.h"
#include "actors/notes/MultHitEnemyController.h"
#include "battle/BattleEvents.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/rules/FeverManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GameMusicScene.h"

namespace GameLogic {

namespace {

// Boss notes are left out: they get the skills in ApplyHitSkills but do not count as hit enemies
// in PlayComboPhaser.
bool IsEnemy(const MusicData& md) {
    return md.noteData.type == GameGlobal::NODE_TYPE_MONSTER || md.noteData.type == GameGlobal::NODE_TYPE_HIDE;
}

/// The skills that lift a Great to a Perfect and heal on a Perfect. They know only enemies and the boss.
JudgeResult ApplyHitSkills(const MusicData& md, JudgeResult result, bool isSkill) {
    if (!IsEnemy(md) && md.noteData.type != GameGlobal::NODE_TYPE_BOSS)
        return result;

    BattleProperty& property = BattleProperty::instance();
    // The lift comes before the heal, so a lifted Great heals too: with greatToPerfect at 2 and
    // perfectHpRevive at 5, a Great leaves one charge, becomes Perfect and adds 5 HP. With isSkill
    // set no charge is spent, but a Perfect still heals.
    if (result == JudgeResult::Great && property.greatToPerfect > 0 && !isSkill) {
        --property.greatToPerfect;
        Announce("Battle/OnGreat2Perfect");
        if (const auto effects = AttackEffectManager::instance())
            effects->ShowGreatToPerfect(md.isAir() && !md.isDouble());
        result = JudgeResult::Perfect;
    }
    if (result == JudgeResult::Perfect && property.perfectHpRevive > 0)
        BattleRoleAttributeComponent::instance().AddHp(property.perfectHpRevive);
    return result;
}

/// A multi-hit leaves the runner up in the air, so that the next ground note is struck on her way down.
void LeaveMultiHit(const MusicData& md) {
    // A reference, so that clearing it below clears the shared flag and the jump is set once. An
    // air note leaves the flag up for a later ground note.
    bool& isMulHitEnding = MultHitEnemyController::shared().isMulHitEnding;
    if (isMulHitEnding && !md.isAir()) {
        GirlManager::instance().SetJumpingAction(true);
        isMulHitEnding = false;
    }
}

bool HasFlownAway(int idx) {
    const auto multiHit = GameGlobal::gGameMusicScene()->objCtrls[idx].As<MultHitEnemyController>();
    return multiHit && multiHit->isDead();
}

void ShowRefusedHit(TouchAction actionType) {
    AttacksController::Instance()->ShowAttack(AttacksController::FAIL_PLAY_IDX2, JudgeResult::None, actionType);
}

} // namespace

// Settles one strike in a fixed order: skills, refusals, the pairing of doubles, storing, showing,
// and last the combo and the score.
void GameTouchPlay::TouchResult(int idx, JudgeResult resultCode, TouchAction actionType, bool isSkill) {
    BattleEnemyManager& enemies = BattleEnemyManager::instance();
    const MusicData& md = StageBattleComponent::instance().GetMusicDataByIdx(idx);
    JudgeResult result = ApplyHitSkills(md, resultCode, isSkill);
    LeaveMultiHit(md);

    if (md.isMul() && HasFlownAway(idx)) {
        ShowRefusedHit(actionType);
        return;
    }
    // An ordinary note is settled once, so a second strike ends here with nothing shown. A
    // multi-hit goes on, because it is struck repeatedly.
    if (!md.isMul() && IsJudged(enemies.GetPlayResult(idx)))
        return;
    OpenLanes();

    // A double is worth the worse of its two results.
    const JudgeResult partner = md.isDouble() ? enemies.GetPlayResult(md.doubleIdx) : JudgeResult::None;
    // If the first half stored Great and this one earned Perfect, Great is stored, shown and
    // scored here. This relies on Great ordering below Perfect in JudgeResult.
    if (IsHit(partner))
        result = std::min(result, partner);
    // Must come before the return for a half without a hit partner, since the other half reads
    // this stored result as its own partner.
    if (IsHit(result))
        enemies.SetPlayResult(idx, std::min(result, JudgeResult::Perfect));
    if (!IsJudged(result)) {
        ShowRefusedHit(actionType);
        return;
    }

    ShowPlayResult(idx, actionType, result);
    // The first half of a double stops here, stored and shown; the second brings the combo and the
    // score for both.
    if (md.isDouble() && !IsHit(partner))
        return;
    // The combo rises first, so that the hit is scored with its own bonus.
    if (md.noteData.addCombo && !md.isLongPressing && !md.isMul())
        PlayComboPhaser(md, result, md.isDouble());
    BattleRoleAttributeComponent::instance().AttackScore(idx, result);
}

void GameTouchPlay::ShowPlayResult(int idx, TouchAction actionType, JudgeResult resultCode) const {
    // Fever changes only what is shown; TouchResult stores and scores the plain result.
    const JudgeResult shown = FeverManager::instance().IsOnFeverState() ? JudgeResult::Fever : resultCode;
    AttacksController::Instance()->ShowAttack(idx, shown, actionType);
    AttacksController::Instance()->OnShowAttack(idx, shown);
}

void GameTouchPlay::PlayComboPhaser(const MusicData& md, JudgeResult resultCode, bool isDouble) const {
    if (resultCode == JudgeResult::JumpOver)
        return;

    // The first half of a double added nothing, so the second counts for both: a combo of 10 goes
    // to 12.
    const int hits = isDouble ? 2 : 1;
    StageBattleComponent& stage = StageBattleComponent::instance();
    stage.SetCombo(stage.GetCombo() + hits, true);
    if (!IsEnemy(md))
        return;
    TaskStageTarget::instance().AddHitEnemy(hits);
    if (BattleEnemyManager::instance().IsPressing())
        TaskStageTarget::instance().AddLongPressHit(hits);
}

} // namespace GameLogic
