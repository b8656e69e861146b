// Winning, losing and leaving a battle.

#include "actors/character/GirlManager.h"
#include "actors/stage/GameSceneMainController.h"
#include "battle/BattleEvents.h"
#include "battle/BattleSeams.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/rules/FeverManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/timeline/GTrigger.h"
#include "charts/timeline/GameMusic.h"
#include "charts/timeline/GameMusicScene.h"
#include "charts/timeline/TouchScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/DOTweenUtils.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/effects/PoolManager.h"
#include "runtime/scenes/SceneManager.h"
#include "runtime/time/CoroutineManager.h"
#include "runtime/ui/UIManager.h"

namespace GameLogic {

namespace {

/// This character plays every chart by herself, and so earns nothing.
constexpr int AUTO_PLAYER = 2;

// Seconds.
constexpr float FULL_COMBO_FANFARE = 2;
// Counted from the victory, not from the end of the song. After a full combo the 2 seconds of
// fanfare come first, so the reward is announced 3.7 seconds after `End`.
constexpr float REWARD_DELAY = 1.7f;
constexpr float TUTORIAL_TIPS_DELAY = 0.1f;

const BattleSeams::Progress& Progress() {
    return Service<BattleSeams>().progress;
}

// A name for which there is no panel is skipped.
void ShowPanel(std::string_view name, bool isShown = true) {
    if (const Handle<GameObject> panel = UIManager::instance()[name])
        panel->SetActive(isShown);
}

// Uses `Peek`, because a battle can be left when there is no runner. The mute that `Pause` sets is
// lifted before the object goes to the pool, so that it does not stick to the object's next use.
// Clearing the pointer makes a second call do nothing and keeps `MutePressSound` off a sound that
// was handed back.
void ReleasePressSound() {
    GirlManager* runner = GirlManager::Peek();
    if (!runner || !runner->girlEffectAs)
        return;
    runner->girlEffectAs->setMute(false);
    PoolManager::instance().FastDestroy(&runner->girlEffectAs->gameObject());
    runner->girlEffectAs = nullptr;
}

// `gTouch` stands for the whole set: when it is null, as it can be for a stage that was not fully
// built, none of the timelines is touched.
void StopTimelines() {
    if (!GameGlobal::gTouch())
        return;
    GameGlobal::gGameMusic()->Stop();
    GameGlobal::gGameMusicScene()->Stop();
    GTrigger::ClearEvent();
    GameGlobal::gTouch()->ClearCustomEvent();
}

} // namespace

void StageBattleComponent::End() {
    Service<Application>().setScreenKeptOn(false);
    // A pause may have switched delayed tasks off, and the victory below is such a task: it would
    // wait for good.
    CoroutineManager::instance().isCoroutineActive = true;
    // Death outranks the end of the song. `m_IsSucceed` stays as it was and no victory is
    // scheduled, even if the song runs out while the failure is still being shown.
    if (isDead)
        return;
    m_IsSucceed = true;

    if (GameSceneMainController::isEditorMode()) {
        EditorReEnter();
        return;
    }
    // The tutorial ends without fanfare, grade or rewards. `Exit` leaves it out of the tasks as
    // well.
    if (m_IsTutorial)
        return;

    const bool isFullCombo = GetRoleIndex() != AUTO_PLAYER && TaskStageTarget::instance().IsFullCombo();
    if (isFullCombo)
        Announce("UI/OnFullCombo");
    // Goes through `Delay` even when there is nothing to wait for. While the handle is running, a
    // victory is still owed, and `SettlePendingSteps` pays it out if the player leaves during the
    // fanfare.
    m_PendingVictory =
        CoroutineManager::instance().Delay([] { instance().Win(); }, isFullCombo ? FULL_COMBO_FANFARE : 0);
}

void StageBattleComponent::Win() {
    // The victory is no longer owed. With the handle cleared, a later `Exit` can't run `Win` a
    // second time and hand out the rewards twice.
    m_PendingVictory = {};
    Announce("Battle/OnVictory");
    if (GetRoleIndex() != AUTO_PLAYER)
        HandOutRewards();
}

// The grade is stored first because `SendVictoryExp` reads `evaluate`. Among the steps, saving
// comes after the experience, tasks and achievements so that their results are in the save, and
// the announcement comes last.
void StageBattleComponent::HandOutRewards() {
    const TaskStageTarget::Grade grade = TaskStageTarget::instance().GetStageEvaluate();
    evaluate = grade.word;
    evaluateNum = grade.number;

    // A step that fails costs the player only its own share: the others still run, and the result is saved.
    const std::pair<std::string_view, std::function<void()>> steps[] = {
        {"Sending the experience of a victory", [this] { SendVictoryExp(); }},
        {"Evaluating the tasks of a victory", [] { Progress().evaluateTasks(true, false); }},
        {"Evaluating the achievements of a victory", [] { Progress().evaluateAchievements(true); }},
        {"Evaluating the song's achievements", [] { Progress().evaluateStageAchievements(); }},
        {"Saving a victory", [] { DataManager::instance().Save(); }},
        {"Announcing the rewards of a victory", [this] { ScheduleRewards(); }},
    };
    for (const auto& [what, step] : steps)
        Guarded(what, step);
}

void StageBattleComponent::SendVictoryExp() const {
    // The data object works the experience out from these two.
    PlayerData::Set("Exp/Judge", evaluate);
    // `expRate` is a factor, while the data wants the bonus alone: a rate of 1.5 is written as
    // 0.5, and a rate of 1 as 0.
    PlayerData::Set("Exp/Skill", BattleProperty::instance().expRate - 1);
    // Read after both writes, since the value depends on them.
    Progress().sendExp(PlayerData::Get<int>("Exp/Exp"));
}

void StageBattleComponent::ScheduleRewards() {
    if (Progress().hasRewards())
        m_PendingReward = CoroutineManager::instance().Delay([] { Announce("Battle/OnReward"); }, REWARD_DELAY);
}

// Repeated calls are ignored, so one battle is evaluated as a failure once. The tasks and
// achievements are told at once, but the announcement may have to wait until the runner has
// landed.
void StageBattleComponent::Dead() {
    if (isDead)
        return;
    isDead = true;
    // False, so that dying is not tallied as one more missed combo.
    SetCombo(0, false);
    failTime = AudioManager::instance().bgm()->time();
    Progress().evaluateTasks(false, false);
    Progress().evaluateAchievements(false);

    if (GirlManager::instance().IsJumpingAction()) {
        FallFromJump();
        return;
    }
    GirlManager::instance().DestroyGirlSpineAnimation();
    Announce("Battle/OnFail");
}

// `PlayAirHurt` is called right away, and the number it returns is the delay before `land` runs.
// Until then the runner keeps her animation. If the battle is left in the meantime,
// `SettlePendingSteps` stops the landing through `m_PendingFailure`.
void StageBattleComponent::FallFromJump() {
    const auto land = [] {
        GirlManager& runner = GirlManager::instance();
        runner.DestroyGirlSpineAnimation();
        runner.Land();
        Announce("Battle/OnFail");
    };
    // Coming down takes as long as she has been going up.
    m_PendingFailure = CoroutineManager::instance().Delay(land, GirlManager::instance().PlayAirHurt());
}

// The order matters. A pending victory has to be settled while the tally still holds this battle,
// because `Win` takes the grade from it and `TearDown` resets it. Tasks are evaluated on the way
// to the menu, so a replay, which loads the battle scene, does not count as a finished play.
void StageBattleComponent::Exit(const std::string& sceneName, Callback callback, bool withBack) {
    SettlePendingSteps();
    // A win that played itself would otherwise count as a step of a task's streak; and a task that can't be evaluated
    // must not keep the player in the battle.
    if (sceneName == MENU_SCENE && !m_IsTutorial && GetRoleIndex() != AUTO_PLAYER)
        Guarded("Evaluating the tasks of a play", [this] { Progress().evaluateTasks(m_IsSucceed, true); });
    LeaveFor(sceneName, std::move(callback), withBack);
}

/// A stage that could not be built was not played, so no task hears of it. The editor's menu is its chart picker.
void StageBattleComponent::AbandonStage() {
    const bool isEditor = GameSceneMainController::isEditorMode();
    LeaveFor(isEditor ? BATTLE_SCENE : MENU_SCENE, {}, !isEditor);
}

/// Nothing that this battle has put off may reach the next one, but a victory is the player's to keep.
void StageBattleComponent::SettlePendingSteps() {
    // True between `End` and `Win`, that is when the player leaves during the fanfare. The delayed
    // call is stopped first and then made directly, so it runs exactly once.
    if (m_PendingVictory.isRunning()) {
        m_PendingVictory.Stop();
        Win();
    }
    m_DelayStartCoroutine.Stop();
    m_PendingFailure.Stop();
    // Has to come after `Win`, which may just have scheduled this announcement. The rewards
    // themselves are already granted and saved; what is dropped is the message.
    m_PendingReward.Stop();
    BattleRoleAttributeComponent::instance().Destroy();
}

void StageBattleComponent::LeaveFor(const std::string& sceneName, Callback callback, bool withBack) {
    TearDown();
    // A replay loads the battle scene again, and a temporary selection that is still in force has
    // to survive that. For other scenes the player's own selection comes back before loading
    // starts.
    if (sceneName != BATTLE_SCENE)
        RestoreSelection();
    // Loading outlives this call, so the callback is moved into the lambda and not referenced. It
    // runs before the panel opens, and an empty one is skipped.
    SceneManager::instance().LoadSceneViaLoadingScene(sceneName, [callback = std::move(callback), withBack] {
        if (callback)
            callback();
        if (withBack)
            instance().OpenReturnPanel();
    });
}

void StageBattleComponent::TearDown() {
    // Comes first, so that the pause does not carry over into the next battle. `Resume` also keeps
    // the screen on and lets the song go on, which is why both are switched off further down.
    // Without a pause it does nothing.
    Resume();
    DOTweenUtils::Kill();
    isInGame = false;
    m_IsTornDown = true;
    Service<Application>().setScreenKeptOn(false);
    Log::Info("Stage Exit.");

    // The source belongs to `AudioManager` and not to the battle, so the mute and the loop setting
    // are put back for whatever plays on it next.
    AudioSource& song = *AudioManager::instance().bgm();
    song.Stop();
    song.setMute(false);
    song.setLoop(true);
    ReleasePressSound();
    AudioManager::instance().Unload(m_PreloadAudios);

    StopTimelines();
    // From here on the grade and the full combo of this battle are gone.
    TaskStageTarget::instance().Reset();
    FeverManager::instance().ResetFever();
}

// A normal stage leads back to the stage panel. The tutorial leads a new player to the tips, once,
// since `isNew` is cleared here; later visits end in the options.
void StageBattleComponent::OpenReturnPanel() {
    if (!m_IsTutorial) {
        ShowPanel("PnlHome", false);
        ShowPanel("PnlStage");
    } else if (isNew) {
        isNew = false;
        CoroutineManager::instance().Delay([] { ShowPanel("PnlTutorialTips"); }, TUTORIAL_TIPS_DELAY);
    } else {
        ShowPanel("PnlMenu");
        ShowPanel("PnlOption");
    }
}

// `InitById` writes back the index that is already selected. What it adds is `m_IsTutorial`,
// worked out anew for the coming battle.
void StageBattleComponent::ReEnter() {
    Exit(BATTLE_SCENE, [] {
        StageBattleComponent& stage = instance();
        stage.OnLoadComplete();
        stage.InitById(stage.GetMusicIndex());
    });
}

void StageBattleComponent::EditorReEnter() {
    // Copied by value before the scene is left. The replay looks the picker up again instead of
    // keeping a pointer to the one from before.
    const IChartPicker::Choice choice = Service<BattleSeams>().chartPicker->choice();
    const auto playAgain = [choice] {
        IChartPicker& picker = *Service<BattleSeams>().chartPicker;
        instance().OnLoadComplete();
        picker.setChoice(choice);
        instance().InitByName(picker.ChartHeader("TITLE"));
        picker.GameStart();
    };
    // The scene's load callback can come before a picker is registered, so `playAgain` waits until
    // there is one. It then sets the choice before asking for the title, because the header
    // belongs to the chosen chart.
    Exit(BATTLE_SCENE, [playAgain] {
        const auto hasPicker = [] { return static_cast<bool>(Service<BattleSeams>().chartPicker); };
        CoroutineManager::instance().StartCoroutine(playAgain, hasPicker);
    });
}

void StageBattleComponent::EditorExit() {
    Exit(BATTLE_SCENE);
}

} // namespace GameLogic
