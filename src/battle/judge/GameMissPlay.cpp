/*
 * Handles notes that went by without being struck. MissCube first offers the note to SkillMiss,
 * which may spend a charge and pass it to the touch judge as a Great. A note that is not saved
 * goes to its own controller, which checks the miss and then carries it out. The invincibility
 * time is kept alongside and plays no part in that path.
 */
#include "battle/judge/GameMissPlay.h"

#include "actors/action/BaseSpineObjectController.h"
#include "actors/character/AttacksController.h"
#include "actors/character/GirlManager.h"
#include "battle/BattleEvents.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GameMusicScene.h"

namespace GameLogic {

namespace {

struct Lanes {
    bool air = false;
    bool ground = false;
};

/// The lanes on which the note, and its partner in a double, are still unjudged.
Lanes UnjudgedLanes(const MusicData& md) {
    const BattleEnemyManager& enemies = BattleEnemyManager::instance();
    const bool own = !IsJudged(enemies.GetPlayResult(md.objId));
    const bool partner = md.isDouble() && !IsJudged(enemies.GetPlayResult(md.doubleIdx));
    // The partner is taken to be on the other lane. For an air note that is judged already, with
    // its partner still open, this gives air false and ground true.
    return md.isAir() ? Lanes{own, partner} : Lanes{partner, own};
}

bool CanBeSaved(const MusicData& md) {
    return !md.isLongPressType() && !md.isMul() && !md.isBlock();
}

void ShowSaves(Lanes saved) {
    const Handle<AttackEffectManager> effects = AttackEffectManager::instance();
    if (effects && saved.air)
        effects->ShowMissToGreat(true);
    if (effects && saved.ground)
        effects->ShowMissToGreat(false);
}

/// The elfin strikes, so the runner does not.
void StrikeAsGreat(const MusicData& md) {
    GameTouchPlay& judge = *GameGlobal::gGameTouchPlay();
    // Has to enclose both TouchResult calls, and is switched back on afterwards for the runner's
    // own strikes.
    AttacksController::Instance()->showAttackAnim = false;
    judge.TouchResult(md.objId, JudgeResult::Great, TouchAction::SinglePress, true);
    if (md.isDouble())
        judge.TouchResult(md.doubleIdx, JudgeResult::Great, TouchAction::SinglePress, true);
    AttacksController::Instance()->showAttackAnim = true;
}

std::string_view SaveEvent(Lanes saved) {
    if (saved.air && saved.ground)
        return "Battle/OnRobotDoubleHit";
    return saved.air ? "Battle/OnRobotUpHit" : "Battle/OnRobotDownHit";
}

} // namespace

void GameMissPlay::SetMissHardTime(Decimal seconds) {
    m_MissHardTime = seconds;
    // Exactly 0 ends the hurt effect. Init writes -1 straight to the field and so leaves the
    // effect alone.
    if (seconds == 0)
        GirlManager::instance().StopBeAttckedEffect();
}

void GameMissPlay::MissCube(int idx, Decimal currentTick) const {
    const StageBattleComponent& stage = StageBattleComponent::instance();
    if (idx == 0 || stage.isDead || stage.IsAutoPlay())
        return;

    const Handle<BaseSpineObjectController> note = GameGlobal::gGameMusicScene()->objCtrls[idx];
    if (!note) {
        Log::Info("MissCube Already null with {} Time:{}", idx, currentTick.ToString());
        return;
    }
    // The order matters: a saved note skips the controller's check, which would otherwise go on to
    // OnControllerMiss.
    if (SkillMiss(idx) || !note->ControllerMissCheck(idx, currentTick))
        return;

    note->OnControllerMiss(idx);
    if (GameGlobal::IS_DEBUG)
        Log::Info("Miss at {}", idx);
}

bool GameMissPlay::SkillMiss(int idx) const {
    BattleProperty& property = BattleProperty::instance();
    if (property.missToGreat <= 0)
        return false;

    const MusicData& md = StageBattleComponent::instance().GetMusicDataByIdx(idx);
    const Lanes saved = UnjudgedLanes(md);
    // Returning here keeps the charge, and the miss goes on to the note's controller.
    if (!(saved.air || saved.ground) || !CanBeSaved(md))
        return false;

    ShowSaves(saved);
    // One charge covers both notes of a double. The lanes in `saved` were read before the strike,
    // which judges them, so the event below still names the lanes that were open.
    --property.missToGreat;
    StrikeAsGreat(md);
    Announce("Battle/OnMiss2Great");
    Announce(SaveEvent(saved));
    return true;
}

} // namespace GameLogic
