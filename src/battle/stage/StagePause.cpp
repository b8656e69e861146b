// Freezing everything in a battle that moves by itself, and letting it go on.

#include "actors/action/SpineActionController.h"
#include "actors/boss/Boss.h"
#include "actors/character/GirlActionController.h"
#include "actors/character/GirlManager.h"
#include "actors/stage/SceneObjectController.h"
#include "battle/BattleEvents.h"
#include "battle/BattleSeams.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/effects/FeverEffectManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/timeline/FixUpdateTimer.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Stopwatch.h"
#include "engine/platform/Application.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/DOTweenUtils.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/effects/EffectManager.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {

namespace {

// Each of these skips what the battle does not have.

template <class Pointer>
Handle<GameObject> ObjectOf(const Pointer& component) {
    // Takes plain pointers and handles alike. A missing component becomes a null handle, which the
    // helpers below skip.
    return component ? &component->gameObject() : nullptr;
}

template <class Pointer>
void SetRunning(const Pointer& actor, bool isRunning) {
    if (actor && isRunning)
        actor->Resume();
    else if (actor)
        actor->Pause();
}

void SetAnimated(const Handle<GameObject>& object, bool isRunning, bool includeInactive = false) {
    if (object)
        GameUtils::Enable<Animator, ClipPlayer, SkeletonAnimation>(*object, isRunning, includeInactive);
}

void SetTweensRunning(const Handle<GameObject>& root, bool isRunning) {
    if (!root)
        return;
    // Tweens are looked up by the transform they move, so the whole tree under the root has to be
    // walked.
    for (const Handle<Transform>& transform : root->GetComponentsInChildren<Transform>()) {
        if (isRunning)
            Tween::PlayAllOf(*transform);
        else
            Tween::PauseAllOf(*transform);
    }
}

void SetParticlesRunning(bool isRunning) {
    for (const Handle<ParticleSystem>& particles : GameUtils::FindObjectsOfType<ParticleSystem>()) {
        // Pausing takes in whatever is found, but going on is limited to systems that are paused.
        // Playing the rest would start effects again that had already finished.
        if (!isRunning)
            particles->Pause();
        else if (particles->isPaused())
            particles->Play();
    }
}

// Freezes or releases the actors with one list for both directions, so that something added here
// is both stopped and started again. The spawn timeline must exist, as it is used without a check;
// `Pause` makes sure of a running battle first. The runner and the scenery may be missing.
void SetStageRunning(bool isRunning) {
    const Handle<GameObject> stageRoot = ObjectOf(SceneObjectController::Peek());
    const GirlManager* runner = GirlManager::Peek();
    const GameMusicScene& spawns = *GameGlobal::gGameMusicScene();
    Boss& boss = Boss::Instance();

    SetTweensRunning(stageRoot, isRunning);
    SetAnimated(ObjectOf(FeverEffectManager::instance()), isRunning);
    // Unlike `SetAnimated`, this leaves an `Animator` on the boss alone.
    if (const Handle<GameObject> bossObject = boss.GetGameObject())
        GameUtils::Enable<ClipPlayer, SkeletonAnimation>(*bossObject, isRunning, false);
    SetParticlesRunning(isRunning);
    SetAnimated(ObjectOf(AttackEffectManager::instance()), isRunning);
    SetAnimated(ObjectOf(runner), isRunning);
    SetRunning(GirlActionController::instance(), isRunning);
    SetRunning(&boss, isRunning);
    for (const Handle<SpineActionController>& note : spawns.spineActionCtrls)
        SetRunning(note, isRunning);
    // The ghost is handled apart from the runner's own object and may not exist.
    SetAnimated(runner ? runner->girlGhost : nullptr, isRunning);
    // Inactive objects are included, so scenery that is hidden at the moment does not miss the
    // switch.
    SetAnimated(spawns.scene, isRunning, true);
    SetAnimated(stageRoot, isRunning);
}

void MutePressSound(bool isMuted) {
    if (const GirlManager* runner = GirlManager::Peek(); runner && runner->girlEffectAs)
        runner->girlEffectAs->setMute(isMuted);
}

} // namespace

// A second call while paused does nothing, so the first one decides whether delayed tasks are
// frozen. The flag is set before the subscribers of `onPause` are told, and they already see
// `isPause` as true.
void StageBattleComponent::Pause(bool pauseCorountine) {
    if (!isInGame || m_IsPause)
        return;
    Service<Application>().setScreenKeptOn(false);
    m_IsPause = true;

    AudioSource& song = *AudioManager::instance().bgm();
    // Without this part the battle still stands still: actors, song and clock are stopped below in
    // both cases. What runs on are the delayed tasks and the tweens that `DOTweenUtils` handles.
    if (pauseCorountine) {
        song.setMute(true);
        CoroutineManager::instance().isCoroutineActive = false;
        DOTweenUtils::Pause();
    }
    MutePressSound(true);
    Service<BattleSeams>().onPause.Raise();
    EffectManager::instance().Pause();
    SetStageRunning(false);

    song.Pause();
    FixUpdateTimer::PauseTimer();
    // `Resume` starts this stopwatch again, so the time spent in the pause is not counted.
    GameGlobal::stopwatch().Stop();
}

// Undoes both kinds of pause without asking which one it was, since switching delayed tasks and
// tweens on is right after either. Without a pause it returns at once, which lets `TearDown` call
// it unconditionally.
void StageBattleComponent::Resume() {
    if (!m_IsPause)
        return;
    Service<Application>().setScreenKeptOn(true);
    m_IsPause = false;

    CoroutineManager::instance().isCoroutineActive = true;
    Service<BattleSeams>().onResume.Raise();
    DOTweenUtils::Resume();
    EffectManager::instance().Resume();
    SetStageRunning(true);
    MutePressSound(false);

    FixUpdateTimer::ResumeTimer();
    GameGlobal::stopwatch().Start();
    // Last, because the song is placed by the clock, which has to be running again by then.
    ResumeSong();
}

void StageBattleComponent::OnInterrupt() const {
    // A battle that is not running, is already paused or is lost gets no pause menu. This method
    // does not freeze anything itself; it leaves that to whoever hears the announcements.
    if (!isInGame || m_IsPause || isDead)
        return;
    Announce("UI/OnShowPnlPause");
    Announce("Game/Pause");
}

} // namespace GameLogic
