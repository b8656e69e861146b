/*
 * Chooses and plays the runner's attack for a judged touch, and drives the shadow that strikes
 * during a long press. `AttackQuick` leaves a hold to `GhostAttack` and a double to one fixed
 * action; otherwise it refines the key with `JumpAttack`, marks the lane as being hit and plays
 * the result. Both paths share the lane flags in `BattleEnemyManager`, which tell where she is
 * busy and where the shadow was last. `Init` has to come first, as it finds the components and
 * makes `instance` answer.
 */
#include "actors/character/GirlActionController.h"

#include "actors/ActorUtils.h"
#include "actors/action/ActionKeys.h"
#include "actors/action/SpineActionController.h"
#include "actors/character/GirlManager.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/judge/TimeNodeOrder.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/DOTweenUtils.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

namespace {

using namespace ACTION_KEYS;

/// On the shadow's material: 0 is solid, 1 is gone.
constexpr std::string_view DISTORTION = "_Distortion";

struct CurrentGirl {
    Handle<GirlActionController> controller;
};

// For -1, the stage's current note stands in.
const MusicData& NoteOrCurrent(int id) {
    StageBattleComponent& stage = StageBattleComponent::instance();
    return id == -1 ? stage.GetCurMusicData(false) : stage.GetMusicDataByIdx(id);
}

/// Both lanes were touched at once, on a double.
bool IsBigHit(const MusicData& note) {
    if (!GameGlobal::gGameTouchPlay()->isDoubleBegan)
        return false;
    // A double needs two different chart indices at this tick, each with a partner. The same index
    // may fill several slots and counts once: 7, 7 is no double, while 7, 8 is one.
    std::optional<int> firstHalf;
    for (const TimeNodeOrder& slot : StageBattleComponent::instance().GetTimeNodeByTick(note.tick)) {
        if (slot.md->doubleIdx == -1)
            continue;
        if (firstHalf && firstHalf != slot.idx)
            return true;
        firstHalf = slot.idx;
    }
    return false;
}

std::string_view KeyOrDefault(std::string_view actKey, JudgeResult result) {
    // A key of two characters or fewer counts as none and is replaced by the grade's own attack.
    // For other results the key comes back as it was, even if empty.
    if (actKey.size() > 2)
        return actKey;
    switch (result) {
        case JudgeResult::Perfect:
            return ATTACK_PERFECT;
        case JudgeResult::Great:
            return ATTACK_GREAT;
        case JudgeResult::Cool:
            return ATTACK_COOL;
        default:
            return actKey;
    }
}

} // namespace

Handle<GirlActionController> GirlActionController::instance() {
    return Service<CurrentGirl>().controller;
}

Handle<GameObject> GirlActionController::go() const {
    return &gameObject();
}

void GirlActionController::Init() {
    Service<CurrentGirl>().controller = this;
    gameObject().SetActive(false);
    SpineActionController::SetSynchroObjectsActive(go(), false);
    m_SpineActionCtrl = gameObject().GetComponent<SpineActionController>();
    m_Animator = gameObject().GetComponent<Animator>();
    // The shadow must have been spawned by now. Without one, the ghost members stay empty and the
    // fades do nothing.
    BindGhost(GirlManager::instance().girlGhost);
}

void GirlActionController::BindGhost(const Handle<GameObject>& ghost) {
    if (!ghost)
        return;
    if (const auto renderer = ghost->GetComponent<Renderer>())
        m_GhostMtrl = renderer->sharedMaterial();
    // The material is shared, and the last battle may have ended in the middle of a fade.
    if (m_GhostMtrl)
        m_GhostMtrl->SetFloat(DISTORTION, 1);
    m_GhostAnimation = ghost->GetComponent<ClipPlayer>();
    if (ghost->childCount() > 0)
        m_GhostParticles = ghost->GetChild(0)->GetComponent<ParticleSystem>();
}

void GirlActionController::OnControllerStart() {
    SpineActionController::SetSynchroObjectsActive(go(), true);
    SpineActionController::Play(COMEIN, GIRL_ACTOR);
}

void GirlActionController::AttackQuick(std::string_view actKey, JudgeResult result, int id) {
    const StageBattleComponent& stage = StageBattleComponent::instance();
    if (stage.isDead)
        return;
    // Her body stays with the hold, so the shadow answers for her and none of her own attack is
    // played.
    if (BattleEnemyManager::instance().IsPressing()) {
        GhostAttack(result, id);
        return;
    }
    const MusicData& note = stage.GetMusicDataByIdx(id);
    // Returns before `MarkHitting`, so a double marks neither lane.
    if (IsBigHit(note)) {
        SpineActionController::Play(RUN, GIRL_ACTOR);
        SpineActionController::Play(ATTACK_DOUBLE, GIRL_ACTOR);
        return;
    }

    // The default comes first, so that `JumpAttack` has a full key to work on. A Great on a ground
    // note in mid-jump, given no key, becomes ATTACK_GREAT here, then JUMP_DOWN_ATTACK, and marks
    // the ground lane.
    std::string_view key = KeyOrDefault(actKey, result);
    if (IsHit(result))
        key = JumpAttack(key, result, id);
    if (key == ATTACK_PERFECT || key == ATTACK_GREAT || key == JUMP_DOWN_ATTACK)
        MarkHitting(false);
    else if (key == JUMP_ATTACK || key == JUMP_ATTACK_GREAT || key == JUMP_ATTACK_UP)
        MarkHitting(true);

    // `JumpAttack` gives an empty key for a long press. That and the multi-hit note go round
    // `Strike`, and so round its skip at the end of a jump.
    if (key.empty() || note.isMul())
        SpineActionController::PlaySkeleton(key, GIRL_ACTOR);
    else
        Strike(key);
}

void GirlActionController::MarkHitting(bool isAir) const {
    BattleEnemyManager& lanes = BattleEnemyManager::instance();
    const auto isHitting =
        isAir ? &BattleEnemyManager::isCharacterAirHitting : &BattleEnemyManager::isCharacterGroundHitting;
    // A further hit in a lane already marked does not extend the mark, which ends 0.1 s after the
    // hit that set it.
    if (lanes.*isHitting)
        return;
    // Moves the shadow's lane along with her, so that `GhostAttack` can tell whether its next
    // strike changes lane.
    lanes.isGhostOnAir = isAir;
    lanes.isCharacterAirHitting = isAir;
    lanes.isCharacterGroundHitting = !isAir;
    ActorUtils::Delay(*this, 0.1f, [isHitting] { BattleEnemyManager::instance().*isHitting = false; });
}

void GirlActionController::Strike(std::string_view actKey) const {
    float tick = 0;
    if (actKey == JUMP_DOWN_ATTACK && m_Animator) {
        // With a state of 0.5 s of which 0.45 s have played, 0.05 s are left. That is under the
        // limit, so the attack starts about 0.0167 s in.
        const float timeLeft = m_Animator->GetCurrentStateInfo().length - GameUtils::GetTime(*m_Animator);
        if (timeLeft < 0.06666667f)
            tick = 0.016666668f;
    }
    SpineActionController::Play(actKey, GIRL_ACTOR, tick);
}

std::string_view GirlActionController::JumpAttack(std::string_view atkName, JudgeResult result, int id) const {
    if (!IsJudged(result) || atkName == JUMP)
        return atkName;
    const MusicData& note = NoteOrCurrent(id);
    if (note.isLongPressType())
        return "";
    if (atkName == HURT || atkName == JUMP_HURT)
        return atkName;

    // Only Great has an air attack of its own. A multi-hit note takes the air attack whatever her
    // height or its lane.
    const std::string_view airAttack = result == JudgeResult::Great ? JUMP_ATTACK_GREAT : JUMP_ATTACK;
    if (note.isMul())
        return airAttack;
    const bool isAir = GameTouchPlay::IsStruckInAir(note);
    // In a jump, a ground note gets the down attack whatever its grade. From the ground, an air
    // note gets JUMP_ATTACK_UP, also for both grades, so the grade shows only in air attacks and
    // plain ground attacks.
    if (GirlManager::instance().IsJumpingAction())
        return isAir ? airAttack : JUMP_DOWN_ATTACK;
    return isAir ? JUMP_ATTACK_UP : atkName;
}

void GirlActionController::Attack(std::string_view actKey, JudgeResult) const {
    if (!StageBattleComponent::instance().isDead)
        SpineActionController::Play(actKey, GIRL_ACTOR);
}

void GirlActionController::GhostAttack(JudgeResult result, int id) {
    const MusicData& note = NoteOrCurrent(id);
    if (note.isLongPressType())
        return;
    if (const Handle<GameObject>& ghost = GirlManager::instance().girlGhost)
        ghost->SetActive(true);

    // The shadow takes a lane only while she is busy in the other.
    BattleEnemyManager& lanes = BattleEnemyManager::instance();
    const bool isAir = note.isAir();
    // With the ground held, an air note is the shadow's, but a ground note is not, unless the air
    // is busy as well.
    lanes.isGhostHitting = isAir ? lanes.isGroundPressing || lanes.isCharacterGroundHitting
                                 : lanes.isAirPressing || lanes.isCharacterAirHitting;
    if (!lanes.isGhostHitting)
        return;
    GhostDisappear(0.3f);

    // Compared before the lane is overwritten. A shadow last on the ground answers an air note
    // with "BattleShadow/OnUpHitStart"; the next air note gives "BattleShadow/OnUpHitPerfect", or
    // "Great" for a Great.
    const bool changesLane = lanes.isGhostOnAir != isAir;
    lanes.isGhostOnAir = isAir;
    const char* grade = result == JudgeResult::Great ? "Great" : "Perfect";
    const std::string event = isAir ? "BattleShadow/OnUpHit" : "BattleShadow/OnDownHit";
    EventManager::instance().Invoke(event + (changesLane ? "Start" : grade));
}

void GirlActionController::GhostDisappear(float dt) {
    const Handle<GameObject> ghost = GirlManager::instance().girlGhost;
    if (!ghost || !m_GhostMtrl)
        return;
    m_GhostMtrl->SetFloat(DISTORTION, 0);
    if (m_GhostAnimation)
        m_GhostAnimation->Stop();
    if (m_GhostParticles) {
        m_GhostParticles->Clear();
        m_GhostParticles->setRateOverTime(0);
    }

    // An earlier fade still running would dissolve the shadow during the new strike and then
    // switch it off.
    m_GhostDisapparTwn.Kill();
    m_GhostDisapparSeq.Kill();
    // With a `dt` of 0.3, the shadow stays solid for 0.3 s, fades over 0.2 s and is switched off
    // after 0.5 s.
    m_GhostDisapparTwn =
        Tween::Run(ghost, 0.2f, [material = m_GhostMtrl](float gone) { material->SetFloat(DISTORTION, gone); })
            .SetEase(Ease::Linear)
            .SetDelay(dt)
            .OnComplete([ghost] { ghost->SetActive(false); });
    // Starts the clip and the particles as the fade begins. It uses this object, hence the tie to
    // its life.
    m_GhostDisapparSeq = DOTweenUtils::Delay(ActorUtils::WhileAlive(*this, [this] { ScatterGhost(); }), dt);
}

void GirlActionController::ScatterGhost() const {
    if (m_GhostAnimation)
        m_GhostAnimation->Play();
    if (m_GhostParticles)
        m_GhostParticles->Play();
}

bool GirlActionController::isGhostShowing() const {
    // An exact comparison, which relies on the fade and `BindGhost` leaving the value at exactly
    // 1.
    return m_GhostMtrl && m_GhostMtrl->GetFloat(DISTORTION) != 1;
}

void GirlActionController::Pause() const {
    // The fade and the delayed scatter run apart from the animator, so disabling that alone would
    // let the shadow vanish during a pause.
    m_GhostDisapparTwn.Pause();
    m_GhostDisapparSeq.Pause();
    if (m_Animator)
        m_Animator->setEnabled(false);
    if (m_SpineActionCtrl)
        m_SpineActionCtrl->Pause();
}

void GirlActionController::Resume() const {
    m_GhostDisapparTwn.Play();
    m_GhostDisapparSeq.Play();
    if (m_Animator)
        m_Animator->setEnabled(true);
    if (m_SpineActionCtrl)
        m_SpineActionCtrl->Resume();
}

} // namespace GameLogic
