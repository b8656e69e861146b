/*
 * Carries a note from loading to its end: it is set up hidden, shown in step with the music, then
 * struck or passed. `Init` copies the chart data that most later steps read. A strike runs through
 * `AttackedSuccessful` into the virtual `OnControllerAttacked`; for a note that passes,
 * `ControllerMissCheck` tells whether it harms the runner, and `OnControllerMiss` applies the
 * harm. Judgements are shared through `BattleEnemyManager`, so the halves of a double can see each
 * other's results.
 */
#include "actors/notes/BaseEnemyObjectController.h"

#include <algorithm>

#include "actors/ActorUtils.h"
#include "actors/action/ActionKeys.h"
#include "actors/action/SpineActionController.h"
#include "actors/action/SpineMountController.h"
#include "actors/boss/Boss.h"
#include "actors/character/AttacksController.h"
#include "actors/character/GirlManager.h"
#include "battle/judge/GameMissPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/rules/FeverManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/effects/EffectManager.h"

namespace GameLogic {

namespace {

constexpr int CARRIED_HEART_HP = 80;
// Scaled by `heartNoteRate` and rounded: a rate of 1.5 gives 450 points.
constexpr float FULL_HEALTH_HEART_SCORE = 300;

// Relies on the order of `JudgeResult`: Perfect and whatever ranks above it share one action, a
// lesser hit gets the other, and anything that is no hit gets an empty key.
std::string_view OutActionOf(JudgeResult result) {
    if (result >= JudgeResult::Perfect)
        return ACTION_KEYS::COMEOUT3;
    return IsHit(result) ? ACTION_KEYS::COMEOUT2 : "";
}

// Blocks and items may pass without costing the combo here. A block can still run into the runner,
// and then `OnControllerMiss` breaks the combo if its kind has `missCombo`.
bool BreaksComboByPassing(const MusicData& note) {
    return note.noteData.type != GameGlobal::NODE_TYPE_HIDE && !note.isBlock() && !note.isItem();
}

/// Whether a note that passes unstruck runs into the runner.
bool Reaches(const MusicData& note, bool isGirlAir, Decimal currentTick) {
    // Tested first, because a boss body reaches her in either lane and at any tick, the sentinel
    // below included.
    if (note.isBossBody())
        return true;
    // A runner in the air clears a jump note even when the note's own lane is the air.
    if (currentTick == GameGlobal::MISS_NO_CHECK_TICK || (isGirlAir && note.noteData.jumpNote))
        return false;
    return note.isAir() == isGirlAir;
}

} // namespace

void BaseEnemyObjectController::Describe(TypeBuilder<BaseEnemyObjectController>& type) {
    type.Field("attackedDoNothing", &BaseEnemyObjectController::attackedDoNothing);
}

void BaseEnemyObjectController::Init() {
    m_Renderer = gameObject().GetComponent<Renderer>();
    m_SpineMountController = gameObject().GetComponent<SpineMountController>();
    m_SkeletonAnimation = gameObject().GetComponent<SkeletonAnimation>();
    m_MusicData = StageBattleComponent::instance().GetMusicDataByIdx(m_Idx);
    // `carriesHeart` reads `m_MusicData`, so the copy above has to be made first.
    if (carriesHeart()) {
        m_HpAdd = CARRIED_HEART_HP;
        MakeBlood();
        EffectManager::instance().Preload(ActorUtils::HEAL);
    }
    // Not `showTick`, whose rounding would leave the note up to 5 ms out.
    m_ShowTick = (m_MusicData.tick - m_MusicData.dt).ToFloat();
    // Comes after `MakeBlood`, so that the heart is hidden too. The index test matches the one in
    // `OnControllerStart`: a note at index 0 gets no timed entrance to show it again, so it must
    // not be hidden.
    if (m_Idx > 0)
        SetShown(false);
}

/// The nodes of a long press are copies of its head, heart and all.
bool BaseEnemyObjectController::carriesHeart() const {
    const MusicData& note = m_MusicData;
    return note.configData.blood && note.objId != 0 && !note.isLongPressing && !note.isLongPressEnd;
}

// A second call does nothing once there is a heart. The new heart is a child of the note and waits
// inactive until `SetShown` turns it on.
void BaseEnemyObjectController::MakeBlood() {
    const auto original = AssetBundleManager::instance().LoadFromName<GameObject>("hp_on_note");
    if (!original || m_BloodAnimtion)
        return;
    const Handle<GameObject> heart = GameObject::InstantiateInactive(*original, &gameObject());
    m_BloodAnimtion = heart->GetComponent<SkeletonAnimation>();
    if (m_SkeletonAnimation)
        GameUtils::GetOrAddComponent<BoneFollower>(*heart)->Follow(m_SkeletonAnimation, "hp");
}

// Only the note's renderer is switched, so its object stays active while hidden;
// `OnControllerStart` tests that state before it starts the mounts.
void BaseEnemyObjectController::SetShown(bool isShown) const {
    if (m_Renderer)
        m_Renderer->setEnabled(isShown);
    if (m_BloodAnimtion)
        m_BloodAnimtion->gameObject().SetActive(isShown);
}

void BaseEnemyObjectController::PlayAction(std::string_view actionKey) const {
    // As an actor index, -1 would mean the runner.
    if (m_Idx < 0)
        SpineActionController::Play(actionKey, &gameObject());
    else
        SpineActionController::Play(actionKey, m_Idx);
}

void BaseEnemyObjectController::OnControllerStart() {
    PlayAction(ACTION_KEYS::COMEIN);
    // The entrance action must already be playing, because the sync seeks within the current
    // animation of track 0.
    if (m_SkeletonAnimation && m_Idx > 0)
        SyncEntranceSoon();
    // An empty action still brings the boss on, with nothing to play; only a miss takes it for none.
    if (m_MusicData.noteData.boss_action != "0")
        Boss::Instance().Play(m_MusicData.noteData.boss_action);
    if (m_SpineMountController && gameObject().activeSelf()) {
        ActorUtils::Delay(*m_SpineMountController, 0.1f, [mounts = m_SpineMountController] {
            mounts->setEnabled(true);
            mounts->OnControllerStart();
        });
    }
}

// The floor of 1 ms keeps the delay positive when a frame has no delta time. `SyncEntrance` calls
// this again while it is early, which makes a check about once a frame.
void BaseEnemyObjectController::SyncEntranceSoon() {
    ActorUtils::Delay(*this, std::max(Time::deltaTime(), 0.001f), [this] { SyncEntrance(); });
}

/// Spawns fall on the timeline's grid, and may come late. This puts the note where the music says it is.
void BaseEnemyObjectController::SyncEntrance() {
    const float lateness = StageBattleComponent::instance().timeFromMusicStart() - m_ShowTick;
    if (lateness < 0) {
        SyncEntranceSoon();
        return;
    }
    // The skeleton has yet to advance by this frame.
    if (const Ref<TrackEntry> entrance = m_SkeletonAnimation->skeleton().GetCurrent(0))
        entrance->setTrackTime(lateness - Time::deltaTime());
    // Shown only after the seek, so that the note is not seen at the wrong place on its path.
    SetShown(true);
}

// The result tells whether the passing note harms the runner. The combo may be broken even when it
// is false.
bool BaseEnemyObjectController::ControllerMissCheck(int idx, Decimal currentTick) {
    const StageBattleComponent& stage = StageBattleComponent::instance();
    const MusicData& note = stage.GetMusicDataByIdx(idx);
    // While miss-hard time is left, a passing note costs nothing, not even the combo.
    if (stage.isDead || note.noteData.type == GameGlobal::NODE_TYPE_NONE ||
        GameGlobal::gGameMissPlay()->GetMissHardTime() > 0)
        return false;

    const BattleEnemyManager& enemies = BattleEnemyManager::instance();
    const bool isGirlAir = GirlManager::instance().IsAir();
    if (note.isDouble()) {
        // Of a double that was not struck whole, the half in her lane does the harm.
        if (enemies.IsDead(idx) && enemies.IsDead(note.doubleIdx))
            return false;
        if (note.isAir() == isGirlAir) {
            BreakCombo();
            return true;
        }
        // The half in the other lane normally stays silent, so one failed double is not charged
        // twice. Only an air half whose partner has already been judged goes on to the ordinary
        // checks.
        if (!note.isAir() || !IsJudged(enemies.GetPlayResult(note.doubleIdx)))
            return false;
    }
    if (enemies.IsDead(idx))
        return false;
    // Comes before the lane test: an air enemy that passes over a runner on the ground breaks the
    // combo, though `Reaches` then returns false.
    if (BreaksComboByPassing(note))
        BreakCombo();
    return Reaches(note, isGirlAir, currentTick);
}

void BaseEnemyObjectController::BreakCombo() {
    // `ControllerMissCheck` and `OnControllerMiss` may both break the combo for one note. The flag
    // makes the second call pass false, while the combo is still set to 0.
    const bool isFirst = !m_HasBrokenCombo;
    m_HasBrokenCombo = true;
    StageBattleComponent::instance().SetCombo(0, isFirst);
}

bool BaseEnemyObjectController::OnControllerMiss(int idx) {
    BattleEnemyManager& enemies = BattleEnemyManager::instance();
    // First, because the hurt may end the stage, and the achievements then look at the results.
    enemies.SetPlayResult(idx, JudgeResult::Miss);

    const NoteConfigData& kind = StageBattleComponent::instance().GetMusicDataByIdx(idx).noteData;
    // A kind that doesn't count is still recorded as a miss and still gets `OnAttackDestory`, but
    // costs no health or combo, and the false result keeps `NormalEnemyController` from showing a
    // hurt.
    const bool counts = kind.type != GameGlobal::NODE_TYPE_NONE && kind.missCombo;
    if (counts) {
        // The change is negative for a loss. A reduction of 10 against damage of 30 gives -20; a
        // reduction of 40 gives +10, which is capped to 0 below so that a miss can't heal.
        const int change = BattleProperty::instance().hurtReduce - enemies.GetDamageValueByIndex(idx);
        BattleRoleAttributeComponent::instance().Hurt(std::min(change, 0), GirlManager::instance().IsAir());
        BreakCombo();
        GameMusicScene::instance()->OnObjBeMissed(m_Idx);
    }
    OnAttackDestory();
    return counts;
}

void BaseEnemyObjectController::AttackedSuccessful(JudgeResult result, bool isDead) {
    if (attackedDoNothing)
        return;
    // The reaction runs before `OnAttackDestory`, which may switch the object off.
    OnControllerAttacked(result, isDead);
    GameMusicScene::instance()->OnObjBeAttacked(m_Idx);
    OnAttackDestory();
}

void BaseEnemyObjectController::OnControllerAttacked(JudgeResult result, bool isDeaded) {
    // A note that survives the strike only flinches; its heart, its out action and the alert to
    // its partner wait for the blow that finishes it.
    if (!isDeaded) {
        PlayAction(ACTION_KEYS::HURT);
        return;
    }
    if (carriesHeart())
        TakeHeart();
    // The out animations play about the object's origin, so that moves to where the note was struck.
    transform().setPosition(transform().position() +
                            SpineActionController::GetBoneRealPosition(POINT_CENTER, &gameObject()));
    PlayAction(OutActionOf(result));
    if (m_MusicData.noteData.type == GameGlobal::NODE_TYPE_BOSS)
        Boss::Instance().Play(ACTION_KEYS::BOSS_HURT);
    AlertPartner();
}

void BaseEnemyObjectController::TakeHeart() {
    AttacksController::Instance()->PlayOneShot("sfx_hp", AttacksController::KeyAudioType::Touch);
    ActorUtils::PlayPickupEffect(ActorUtils::HEAL, m_MusicData.isAir());
    if (m_BloodAnimtion)
        m_BloodAnimtion->skeleton().SetAnimation(0, ACTION_KEYS::COMEOUT, false);
    Heal(m_HpAdd, m_MusicData.isAir());
}

void BaseEnemyObjectController::Heal(int amount, bool isAir) {
    BattleProperty& skills = BattleProperty::instance();
    BattleRoleAttributeComponent& runner = BattleRoleAttributeComponent::instance();
    // Only a heart taken while the count is 0 starts it; later hearts leave the count alone.
    if (skills.hasGodChance && skills.godTimeCount == 0 && !skills.isInGod)
        skills.godTimeCount = 1;
    // Tested before `AddHp`, so a heart that fills her health scores nothing; she must have been
    // full already.
    if (runner.GetHp() == runner.GetHpMax())
        TaskStageTarget::instance().AddScore(RoundToInt(skills.heartNoteRate * FULL_HEALTH_HEART_SCORE));
    // Uses up one charge when her health is below `hpRevive`. An amount of 80 at a `reviveRate` of
    // 1.5 becomes 120, and both the healing and the event below carry the raised amount.
    if (runner.GetHp() < skills.hpRevive && skills.hpSkillCount > 0) {
        --skills.hpSkillCount;
        amount = RoundToInt(static_cast<float>(amount) * skills.reviveRate);
        GameGlobal::gGameMissPlay()->SetMissHardTime(skills.skillMissHardTime);
        runner.MissHardEffect(skills.skillMissHardTime.ToFloat());
    }
    runner.AddHp(amount);
    TaskStageTarget::instance().AddBlood(1);
    ActorUtils::RaiseHpGet(amount, isAir);
}

/// The other half of a double, if it is still coming, changes its look in mid-flight.
void BaseEnemyObjectController::AlertPartner() const {
    const int partner = m_MusicData.doubleIdx;
    if (!m_MusicData.isDouble() || IsHit(BattleEnemyManager::instance().GetPlayResult(partner)))
        return;
    const Handle<SpineActionController> actor = GameMusicScene::instance()->spineActionCtrls[partner];
    if (!actor || actor->DataCount() == 0)
        return;
    // The animation is what carries the partner along, so its time is kept across the change of
    // action; otherwise the partner would start its flight again.
    const float time = actor->GetCurrentAnimationTime();
    SpineActionController::Play(ACTION_KEYS::ENEMY_ATTACK_DOUBLE, partner);
    actor->SetCurrentAnimationTime(time);
}

bool BaseEnemyObjectController::IsEmptyNode() const {
    return !GameMusicScene::instance()->animations[m_Idx];
}

bool NormalEnemyController::OnControllerMiss(int idx) {
    // `IsGod` is asked first, and when it holds the base is skipped altogether: no miss is
    // recorded, and neither health nor combo is lost.
    if (FeverManager::instance().IsGod() || !BaseEnemyObjectController::OnControllerMiss(idx))
        return false;
    GirlManager::instance().BeAttackEffect();
    return true;
}

void NormalEnemyController::OnAttackDestory() {
    // A note with an animation stays active, so that its out action can be seen.
    if (IsEmptyNode())
        gameObject().SetActive(false);
}

} // namespace GameLogic
