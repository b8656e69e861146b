/*
 * Spawns the runner and her shadow, brings her on, and passes attacks, hurts and healing to
 * whatever shows them. `Reset` fills the handles to her components; `ComeOut` and the hurt methods
 * check these before they use them. The jump flag and the lane, set from outside by her animator's
 * states, decide which hurt she plays and at what height effects appear. A loop registered in
 * `OnStarted` drains the fever gauge until `OnDisabled` removes it.
 */
#include "actors/character/GirlManager.h"

#include "actors/ActorUtils.h"
#include "actors/action/ActionKeys.h"
#include "actors/action/SpineActionController.h"
#include "actors/character/GirlActionController.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/FeverManager.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/timeline/FixUpdateTimer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Stopwatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/time/LoopManager.h"

namespace GameLogic {

namespace {

constexpr std::string_view LOOP_NAME = "GirlManager";
/// The layer of her animator that tints her, whatever she is doing.
constexpr int OVERLAY_LAYER = 1;

// Fever must not drain while the song stands still, so a stopped clock or a paused timer also
// holds the gauge.
bool IsFeverRunning() {
    return GameGlobal::stopwatch().isRunning() && !FixUpdateTimer::IsPausing() &&
           FeverManager::instance().IsOnFeverState();
}

} // namespace

void GirlManager::Describe(TypeBuilder<GirlManager>& type) {
    type.Field("playWaitForComeOut", &GirlManager::playWaitForComeOut);
}

void GirlManager::OnStarted() {
    const auto drainFever = [self = Handle(this)](float) {
        if (IsFeverRunning())
            self->ReduceFeverEnergyPerFixedTime();
    };
    LoopManager::instance().RegLoop(LOOP_NAME, drainFever, LoopManager::LoopType::Update);
    Land();
    BattleEnemyManager::instance().StopLongPressEffects();
}

void GirlManager::OnDisabled() {
    // `Peek` may give null, and then there is no loop left to remove.
    if (LoopManager* loops = LoopManager::Peek())
        loops->UnregLoop(LOOP_NAME);
}

void GirlManager::Land() {
    m_IsJumpingAction = false;
    m_IsAir = false;
}

void GirlManager::Reset() {
    Land();
    StageBattleComponent& stage = StageBattleComponent::instance();
    const int index = stage.GetRoleIndex();
    const auto show = ConfigManager::instance().GetConfigStringValue("character", index, "battleShow");
    if (show) {
        // Spawned before her, because `GirlActionController::Init` reads `girlGhost`. The name is
        // the table's own plus a suffix: "abc" gives "abc_ghost".
        girlGhost = stage.AddObj(*show + "_ghost");
        if (girlGhost)
            girlGhost->SetActive(false);
        girl = stage.AddObj(*show);
    }
    m_Sac = girl ? girl->GetComponent<SpineActionController>() : nullptr;
    // Covers a missing table entry, a failed spawn and an object without the component alike.
    if (!m_Sac) {
        Log::Error("Character {} has no runner to spawn", index);
        return;
    }

    girl->SetParent(&gameObject());
    m_Sac->Init(GIRL_ACTOR);
    SpineActionController::SetSynchroObjectsActive(girl, false);
    m_CurGirlActionController = girl->GetComponent<GirlActionController>();
    m_CurAnimator = girl->GetComponent<Animator>();
    if (const Handle<AttackEffectManager> effects = AttackEffectManager::instance())
        effects->SetEffectByCharact(index);
}

void GirlManager::ComeOut() {
    if (!m_CurGirlActionController)
        return;
    // Set at once and cleared only by `AllowTouches`. The two tasks run side by side, so the
    // length of `playWaitForComeOut` does not move the moment she appears.
    isCommingOut = true;
    StartTask(ShowGirl());
    StartTask(AllowTouches());
}

Task GirlManager::ShowGirl() {
    co_await WaitSeconds(0.1f);
    // She must be active before the controller plays her entrance, since `Init` left her object
    // switched off.
    girl->SetActive(true);
    m_CurGirlActionController->OnControllerStart();
    EventManager::instance().Invoke("Battle/OnStageStart");
    EventManager::instance().Invoke("UI/EnableTouch");
}

Task GirlManager::AllowTouches() {
    co_await WaitSeconds(playWaitForComeOut);
    isCommingOut = false;
}

void GirlManager::UnLockActionProtect() const {
    if (m_Sac)
        m_Sac->Unlock();
}

void GirlManager::AttacksWithoutExchange(JudgeResult result, std::string_view actKey, int id) const {
    if (m_CurGirlActionController)
        m_CurGirlActionController->AttackQuick(actKey, result, id);
}

// Passes everything on unchanged, so both attack calls have the same effect.
void GirlManager::AttackWithExchange(JudgeResult result, std::string_view actKey, int id) const {
    AttacksWithoutExchange(result, actKey, id);
}

void GirlManager::BeAttackEffect() {
    if (StageBattleComponent::instance().isDead || !m_CurAnimator)
        return;
    if (m_IsAir && BattleEnemyManager::instance().isAirPressing) {
        // Read before `Play` changes the state. Both actions start at this time, so the hurt takes
        // up where the hold was.
        const float time = GameUtils::GetTime(*m_CurAnimator);
        SpineActionController::Play(ACTION_KEYS::AIR_PRESS_END, GIRL_ACTOR, time);
        SpineActionController::Play(ACTION_KEYS::AIR_PRESS_HURT, GIRL_ACTOR, time);
    } else {
        Hurt();
    }
    // In this state she still plays the hurt, but does not blink.
    if (!BattleProperty::instance().isInGod)
        Blink();
}

// Needs an animator, which `BeAttackEffect` has checked. The tint runs on its own layer, so her
// action goes on beneath it, and it is taken off after `missHardTime` seconds.
void GirlManager::Blink() {
    m_CurAnimator->Play(ACTION_KEYS::CHAR_BLOOD_HURT, OVERLAY_LAYER);
    hurtCoroutine =
        ActorUtils::Delay(*m_CurAnimator, BattleProperty::instance().missHardTime.ToFloat(),
                          [animator = m_CurAnimator] { animator->Play(ACTION_KEYS::CHAR_EMPTY, OVERLAY_LAYER); });
}

void GirlManager::Hurt() {
    if (StageBattleComponent::instance().isDead || !m_Sac)
        return;
    if (m_IsJumpingAction) {
        PlayAirHurt();
        // Has to come after `PlayAirHurt`, so that the entry is the hurt and not the jump it
        // replaced. She counts as landed only when that hurt has played out.
        if (const Ref<TrackEntry> fall = m_Sac->CurrentEntry()) {
            fall->onComplete.Add(this, [this] {
                ActorUtils::PlayDust();
                Land();
            });
        }
    } else {
        m_Sac->SetAnimation("Hurt", false);
    }
    // Queued behind the hurt, so she runs on once it ends.
    m_Sac->AddAnimation("Run", true);
}

// Gives the time carried over from the jump, or 0 if nothing was carried over, as during a hold.
float GirlManager::PlayAirHurt() const {
    if (!m_Sac)
        return 0;
    if (BattleEnemyManager::instance().IsPressing()) {
        m_Sac->SetAnimation("AirPressHurt", false);
        return 0;
    }
    // Must be read before the new animation replaces the track. Struck 0.2 s into a jump, she
    // starts the hurt 0.2 s in as well, so that the fall goes on from the same point.
    const float time = m_Sac->GetCurrentAnimationTime();
    const bool isPlainJump = m_CurAnimator && m_CurAnimator->GetCurrentStateInfo().IsName(ACTION_KEYS::JUMP);
    m_Sac->SetAnimation(isPlainJump ? "JumpHurt" : "AirHitHurt", false);
    m_Sac->SetCurrentAnimationTime(time);
    return time;
}

void GirlManager::RecoveryEffect(int hp) const {
    ActorUtils::PlayPickupEffect(ActorUtils::HEAL, m_IsAir);
    ActorUtils::RaiseHpGet(hp, m_IsAir);
}

void GirlManager::DestroyGirlSpineAnimation() {
    if (!m_Sac)
        return;
    m_Sac->ClearTracks();
    // The component lasts until the end of the frame, and the miss that ended the stage may still ask for an action.
    m_Sac->actionData.clear();
    m_Sac->Destroy();
}

Vec3 GirlManager::GetCurrentGirlPositon() const {
    return girl ? girl->transform().position() : Vec3(0);
}

Vec3 GirlManager::GetCurrentGirlBonePosition(std::string_view boneName) const {
    const auto player = m_Sac ? m_Sac->GetSkeletonAnimation() : nullptr;
    if (!player)
        return Vec3(0);
    // Only x follows the bone. The height is fixed by the lane and z is 0, so the result keeps
    // level while she moves. For an unknown bone, x stays 0 and an error is logged.
    Vec3 position(0, m_IsAir ? 2.2f : -0.2f, 0);
    Skeleton& skeleton = player->skeleton();
    if (const int bone = skeleton.data().FindBone(boneName); bone != SkeletonData::NONE)
        position.x = girl->transform().localToWorld().Point(skeleton.BoneToSkeleton(bone).origin).x;
    else
        Log::Error("No bone name {0} found.", boneName);
    return position;
}

void GirlManager::ReduceFeverEnergyPerFixedTime() const {
    const BattleProperty& skills = BattleProperty::instance();
    // A full gauge empties in `feverTime` seconds at any frame rate. With a frame of 0.02 s, a
    // fever time of 5 s and a maximum of 100, each update takes 0.02 / 5 * 100 = 0.4.
    FeverManager::instance().AddFever(-(Time::deltaTime() / skills.feverTime * skills.maxFever));
}

} // namespace GameLogic
