/*
 * Starts the player's progress when the component is created and, on request, installs two update
 * loops that bring an idle game back to the menu. One loop clears a shared idle time on input, the
 * other lets it grow and acts when it reaches the limit.
 */
#include "battle/GameInit.h"

#include "battle/BattleSeams.h"
#include "battle/stage/StageBattleComponent.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/config/ConstanceManager.h"
#include "runtime/scenes/SceneManager.h"
#include "runtime/time/LoopManager.h"
#include "runtime/ui/UIManager.h"

namespace GameLogic {

namespace {

// Matches a part of the scene's name, so a longer name that contains the text counts too.
bool IsInScene(std::string_view name) {
    return SceneManager::instance().sceneName().find(name) != std::string::npos;
}

void GoBackToMenu() {
    // A battle is left through its own Exit; elsewhere the music is stopped and the menu loaded
    // here.
    if (IsInScene(StageBattleComponent::BATTLE_SCENE)) {
        StageBattleComponent::instance().Exit(StageBattleComponent::MENU_SCENE);
        return;
    }
    AudioManager::instance().StopBGM();
    SceneManager::instance().LoadSceneViaLoadingScene(StageBattleComponent::MENU_SCENE);
}

/// Counts the seconds since the player last touched the screen or worked the controls.
class IdleWatch {
public:
    explicit IdleWatch(float waitTime) : m_WaitTime(waitTime) {}

    /// The keys count too, so that a player on the keyboard alone is not sent back.
    void NoticeThePlayer() {
        const Handle<EventSystem> controls = EventSystem::current();
        if ((controls && controls->HasPendingEvents()) || Service<Input>().touchCount() > 0)
            m_IdleTime = 0;
    }

    void Count() {
        // The idle time stands still here rather than being cleared, so it goes on from the same
        // value afterwards.
        if (IsInScene("Welcome") || StageBattleComponent::instance().IsAutoPlay())
            return;
        // With a wait of 30, the frame that brings the time to 30 or more only stores it, and the
        // next one acts.
        if (m_IdleTime < m_WaitTime) {
            m_IdleTime += Time::deltaTime();
            return;
        }
        // Cleared before the panels are checked, so a game that stays where it is begins a full
        // new wait.
        m_IdleTime = 0;
        // Nothing happens while PnlHome is shown without PnlMenu.
        if (UIManager::instance().IsShown("PnlMenu") || !UIManager::instance().IsShown("PnlHome"))
            GoBackToMenu();
    }

private:
    float m_WaitTime;
    float m_IdleTime = 0;
};

void ReplaceLoop(std::string_view name, LoopManager::Action action) {
    // The old loop goes first, so that calling WaitBackInit again replaces the watch and its
    // limit.
    LoopManager::instance().UnregLoop(name);
    LoopManager::instance().RegLoop(name, std::move(action), LoopManager::LoopType::Update);
}

} // namespace

void GameInit::Describe(TypeBuilder<GameInit>& type) {
    type.Method("WaitBackInit", &GameInit::WaitBackInit);
    type.Method("ComeBack", &GameInit::ComeBack);
}

void GameInit::OnCreated() {
    Service<BattleSeams>().progress.start();
}

void GameInit::WaitBackInit() const {
    // Both loops capture this one watch, which is how a touch noticed by the first resets the time
    // counted by the second.
    const auto watch = Make<IdleWatch>(ConstanceManager::instance().GetFloat("WaitBackTime"));
    ReplaceLoop("IsTapping", [watch](float) { watch->NoticeThePlayer(); });
    ReplaceLoop("WaitToBack", [watch](float) { watch->Count(); });
}

void GameInit::ComeBack() const {
    GoBackToMenu();
}

} // namespace GameLogic
