/*
 * Once the scene is up, the panel shows the stage's auto play state and, outside editor mode,
 * schedules two delayed calls: one starts the song through the stage, the other brings the runner
 * on. The stage's game start callback then creates the tween that fills the progress bar. The
 * pause and resume callbacks stop and restart these three tweens, along with whatever tween
 * animations were playing in the scene. OnCreated picks the layout first, because the bar, toggle
 * and combo accessors all depend on it.
 */
#include "screens/battle/PnlBattle.h"

#include "actors/character/GirlManager.h"
#include "actors/stage/GameSceneMainController.h"
#include "battle/BattleSeams.h"
#include "battle/stage/StageBattleComponent.h"
#include "behaviour/Event.h"
#include "behaviour/actions/Popup.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/utils/DOTweenUtils.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/config/ConstanceManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/ui/UIManager.h"
#include "screens/battle/UITest.h"

namespace GameLogic {
namespace {

/// Seconds. A constant that is missing has been logged, and delays nothing.
float StartDelay(std::string_view constant) {
    if (StageBattleComponent::instance().isTutorial())
        return 0;
    return ParseFloat(ConstanceManager::instance()[constant].value_or("0"));
}

// The stage is asked when the delay ends, not when it is scheduled, so a stage that is paused at
// that moment is not started.
void StartSong() {
    if (StageBattleComponent& stage = StageBattleComponent::instance(); !stage.isPause())
        stage.GameStart();
}

void BringRunnerOn() {
    GirlManager::instance().ComeOut();
    EventManager::instance().Invoke("Battle/OnGirlIn");
}

// The menu is closed through its own popup action instead of being hidden from here, so that
// whatever hangs on its closing still happens.
void ClosePauseMenu() {
    if (!UIManager::instance().IsShown("PnlPause"))
        return;
    const Handle<Events::Event> trigger = UIManager::instance()["PnlPause"]->GetComponent<Events::Event>();
    const auto popups = trigger->GetPlayables<Actions::Popup>();
    if (!popups.empty())
        popups.front()->closeFunc();
}

} // namespace

void PnlBattle::Describe(TypeBuilder<PnlBattle>& type) {
    type.Field("sldProgress", &PnlBattle::m_SldProgress);
    type.Field("tglAutoPlay", &PnlBattle::m_TglAutoPlay);
    type.Field("combo", &PnlBattle::m_Combo);
    type.Field("sldProgress1", &PnlBattle::m_SldProgress1);
    type.Field("tglAutoPlay1", &PnlBattle::m_TglAutoPlay1);
    type.Field("combo1", &PnlBattle::m_Combo1);
    type.Method("UIPause", &PnlBattle::UIPause);
}

Handle<PnlBattle> PnlBattle::instance() {
    return GameUtils::FindObjectOfType<PnlBattle>();
}

void PnlBattle::OnCreated() {
    // Read once, so a later change of the option does not switch this panel to the other layout.
    m_IsiPhoneX = Service<RuntimeSeams>().getActiveOption("Platform") == "iPhoneX";

    BattleSeams& battle = Service<BattleSeams>();
    battle.onGameStart.Add(this, [this] { OnGameStart(); });
    battle.onPause.Add(this, [this] { Pause(); });
    battle.onResume.Add(this, [this] { Resume(); });
}

void PnlBattle::OnStarted() {
    m_IsEditorMode = GameSceneMainController::isEditorMode();
    if (const Handle<GameObject> picker = UIManager::instance()["UITest"])
        picker->SetActive(m_IsEditorMode);
    autoPlay().setIsOn(StageBattleComponent::instance().IsAutoPlay());
    // In editor mode no chart has been chosen yet; UITest::GameStart calls GameStart once it has
    // built the battle.
    if (!m_IsEditorMode)
        GameStart();
}

void PnlBattle::Update() {
    if (!m_IsEditorMode || !Service<Input>().WasPressed(Key::F1))
        return;
    // While the picker is showing, the key is its own.
    if (const Handle<UITest> picker = UITest::instance(); picker && picker->gameObject().activeInHierarchy())
        return;
    StageBattleComponent& stage = StageBattleComponent::instance();
    // The stage holds the state and the toggle follows it: if the stage has auto play off, both go
    // on, whatever the toggle showed.
    const bool isAutoPlay = !stage.IsAutoPlay();
    autoPlay().setIsOn(isAutoPlay);
    stage.SetAutoPlay(isAutoPlay);
}

void PnlBattle::GameStart() {
    progress().setValue(0);
    m_SeqSongPlay = DOTweenUtils::Delay(StartSong, StartDelay("SongDelay")).SetTarget(this);
    m_SeqGirlIn = DOTweenUtils::Delay(BringRunnerOn, StartDelay("GirlDelay")).SetTarget(this);
}

void PnlBattle::OnGameStart() {
    // Without a clip there is no length to run over, so no tween is made and the bar stays at the
    // 0 that GameStart gave it.
    const Ref<AudioClip> song = AudioManager::instance().bgm()->clip();
    if (!song)
        return;
    // Runs from the bar's present value to 1 over the song's length. From 0, with a song of 120
    // seconds, the linear ease has it at 0.25 after 30 seconds. Without auto kill the tween
    // outlives its end.
    m_TwnProgress = Tween::To(&progress(), &Slider::value, &Slider::setValue, 1.f, song->length());
    m_TwnProgress.SetEase(Ease::Linear).SetAutoKill(false);
}

void PnlBattle::Pause() {
    for (const Tween& tween : {m_TwnProgress, m_SeqGirlIn, m_SeqSongPlay})
        tween.Pause();

    m_PauseAnim = GameUtils::FindObjectsOfType<TweenAnimation>();
    // Animations that already stood still are dropped from the list; otherwise Resume would start
    // them.
    std::erase_if(m_PauseAnim, [](const Handle<TweenAnimation>& animation) { return !animation->tween().isPlaying(); });
    for (const Handle<TweenAnimation>& animation : m_PauseAnim)
        animation->tween().Pause();

    // The combo is moved by an Animator, which the search for tween animations does not cover.
    GameUtils::Enable<Animator>(combo(), false, false);
}

void PnlBattle::Resume() {
    for (const Tween& tween : {m_TwnProgress, m_SeqGirlIn, m_SeqSongPlay})
        tween.Play();
    for (const Handle<TweenAnimation>& animation : m_PauseAnim) {
        // An object may have been destroyed during the pause, which leaves its handle empty. The
        // list itself stays until the next pause replaces it.
        if (animation)
            animation->tween().Play();
    }
    GameUtils::Enable<Animator>(combo(), true, false);
}

void PnlBattle::UIPause(bool isPause) {
    StageBattleComponent& stage = StageBattleComponent::instance();
    if (!EventSystem::current() || !stage.isInGame || UIManager::instance().IsShown("PnlFailText") ||
        UIManager::instance().IsShown("PnlFail"))
        return;
    if (!isPause) {
        ClosePauseMenu();
        return;
    }
    EventManager::instance().Invoke("UI/OnShowPnlPause");
    // The tutorial listens for this event to halt its animation.
    EventManager::instance().Invoke("Battle/OnPause");
    stage.Pause(true);
}

} // namespace GameLogic
