/*
 * Connects the battle scene to the fixed-step loop. Outside editor mode OnStarted calls GameInit,
 * which prepares the stage before registering StepBattle, so no step runs on a half-built battle.
 * OnDisabled takes the loop out again under the same name.
 */
#include "actors/stage/GameSceneMainController.h"

#include "actors/ActorUtils.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/timeline/FixUpdateTimer.h"
#include "charts/timeline/GameMusic.h"
#include "charts/timeline/TouchScript.h"
#include "engine/platform/Application.h"
#include "runtime/config/ConstanceManager.h"
#include "runtime/effects/EffectManager.h"
#include "runtime/time/LoopManager.h"

namespace GameLogic {

namespace {

constexpr std::string_view LOOP_NAME = "GameSceneMainController";

/// The touches of a step are judged before its misses are looked for.
void StepBattle(float) {
    const Ref<TouchScript> touches = GameGlobal::gTouch();
    const Ref<GameMusic> timeline = GameGlobal::gGameMusic();
    // The touch script and the timeline may both be null, and a step needs the two together.
    if (FixUpdateTimer::IsPausing() || !touches || !timeline)
        return;
    touches->TouchEventPhase();
    timeline->GameMusicFixTimerUpdate();
}

} // namespace

bool GameSceneMainController::isEditorMode() {
    return ConstanceManager::instance().GetBool("IsEditorMode");
}

void GameSceneMainController::Init() {
    EffectManager::instance().Preload(ActorUtils::DUST);
    // The focus flag is ignored: gaining focus calls OnInterrupt just as losing it does.
    Service<Application>().onFocusChanged.Add(this, [](bool) { StageBattleComponent::instance().OnInterrupt(); });
}

void GameSceneMainController::OnStarted() {
    if (!isEditorMode())
        GameInit();
}

void GameSceneMainController::GameInit() {
    StageBattleComponent& stage = StageBattleComponent::instance();
    stage.InitById(stage.GetMusicIndex());
    stage.InitGame();
    LoopManager::instance().RegLoop(LOOP_NAME, StepBattle);
}

void GameSceneMainController::OnDisabled() {
    // Peek may find no loop manager, and then there is nothing to unregister.
    if (LoopManager* loops = LoopManager::Peek())
        loops->UnregLoop(LOOP_NAME);
}

} // namespace GameLogic
