/*
 * Collects hearts, music items and gold, each at most once. For hearts and music items, a touch
 * marks the item as collected straight away, but the reward, the out action and the Perfect result
 * wait for the item's beat. Gold skips the wait and the reward.
 */
#include "actors/notes/ItemControllers.h"

#include "actors/ActorUtils.h"
#include "actors/action/ActionKeys.h"
#include "actors/character/AttacksController.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/animation/Animator.h"
#include "engine/core/Numbers.h"
#include "runtime/effects/EffectManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/time/TimerManager.h"

namespace GameLogic {

bool ItemController::Collect() {
    // The flag is set at the touch, not at the payment, so further hits during the wait can't
    // schedule a second reward.
    const bool isFirst = !m_IsBeAttacked;
    m_IsBeAttacked = true;
    return isFirst;
}

void ItemController::PayOnTheBeat(std::function<void()> payOut) const {
    // An item due at 10.00 s and touched at 9.94 s pays 0.06 s later.
    const float delay = m_MusicData.tick.ToFloat() - StageBattleComponent::instance().timeFromMusicStart();
    // She may fall between reaching the item and its beat.
    const auto payUnlessLost = [payOut = std::move(payOut)] {
        if (!StageBattleComponent::instance().isDead)
            payOut();
    };
    TimerManager::instance().Delay(ActorUtils::WhileAlive(*this, payUnlessLost), delay);
}

void ItemController::Vanish() const {
    BattleEnemyManager& enemies = BattleEnemyManager::instance();
    // Recorded as Perfect whatever the judgement of the touch was.
    enemies.SetPlayResult(m_Idx, JudgeResult::Perfect);
    PlayAction(ACTION_KEYS::COMEOUT);
    AttacksController::Instance()->PlayOneShot(enemies.GetNodeAudioByIdx(m_Idx),
                                               AttacksController::KeyAudioType::Touch);
}

void ItemController::StopAnimator() const {
    if (const Handle<Animator> animator = GameMusicScene::instance()->animators[m_Idx])
        animator->setSpeed(0);
}

void EnergyBottleController::Init() {
    ItemController::Init();
    EffectManager::instance().Preload(ActorUtils::HEAL);
}

void EnergyBottleController::OnControllerAttacked(JudgeResult result, bool) {
    // Only a ground heart can be jumped over. The test stands before `Collect`, so a jumped heart
    // stays uncollected and a later hit can still take it.
    const bool isJumpedOver = !m_IsAir && result == JudgeResult::JumpOver;
    if (!isJumpedOver && Collect())
        PayOnTheBeat([this] { RecoveryEffects(); });
}

void EnergyBottleController::RecoveryEffects() {
    Heal(m_MusicData.noteData.score, m_IsAir);
    ActorUtils::PlayPickupEffect(ActorUtils::HEAL, m_IsAir);
    Vanish();
    // `Vanish` has just played `COMEOUT`; an air heart follows it at once with its own action.
    if (m_IsAir)
        PlayAction(ACTION_KEYS::COMEOUT3);
    StopAnimator();
    TaskStageTarget::instance().AddEnergyItemCount(1);
}

void MusicNodeController::Init() {
    ItemController::Init();
    EffectManager::instance().Preload(ActorUtils::SCORE);
}

void MusicNodeController::OnControllerAttacked(JudgeResult result, bool) {
    // Unlike hearts, music items refuse a jump-over in both lanes.
    if (result != JudgeResult::JumpOver && Collect())
        PayOnTheBeat([this] { AddExtraScore(); });
}

void MusicNodeController::AddExtraScore() {
    const BattleProperty& skills = BattleProperty::instance();
    const int score = m_MusicData.noteData.score;
    // A score of 200 at a rate of 1.5 adds 300, while the event below still carries the plain 200.
    TaskStageTarget::instance().AddScore(RoundToInt(static_cast<float>(score) * skills.musicNoteRate));
    BattleRoleAttributeComponent::instance().AddHp(skills.musicNoteAddHp);
    EventManager::instance().Invoke(m_IsAir ? "Battle/OnScoreGetAir" : "Battle/OnScoreGet", {score});
    ActorUtils::PlayPickupEffect(ActorUtils::SCORE, m_IsAir);
    Vanish();
    StopAnimator();
    TaskStageTarget::instance().AddNoteItemCount(1);
}

void AirGoldController::OnControllerAttacked(JudgeResult, bool) {
    // The judgement is ignored, so even a jump-over takes the gold.
    if (!Collect())
        return;
    Vanish();
    StopAnimator();
}

} // namespace GameLogic
