/*
 * Builds the table that maps the action names used by content to the code that carries them out.
 * Actions that need a condition or a fixed order of steps are functions of their own; the rest are
 * short lambdas in the two tables that events() joins. Arguments wraps the caller's values and
 * throws on a missing one, so the actions read them without checking the count. Most work is
 * passed on to singletons such as the stage, which are looked up when an action runs and not when
 * the table is built.
 */
#include "actors/stage/GameSceneMainController.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "engine/core/Log.h"
#include "foundation/data/Data.h"
#include "foundation/data/DataManager.h"
#include "progress/MessageManager.h"
#include "runtime/ServerManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/scenes/SceneManager.h"
#include "runtime/time/CoroutineManager.h"
#include "runtime/ui/RateOurGame.h"
#include "runtime/ui/UIManager.h"
#include "screens/battle/UITest.h"
#include "screens/vocabulary/Arguments.h"
#include "screens/vocabulary/CustomDefines.h"

namespace GameLogic::CustomDefines {
namespace {

using Table = EventManager::Actions;

StageBattleComponent& Stage() {
    return StageBattleComponent::instance();
}

void Raise(std::string_view event, const EventArgs& args = {}) {
    EventManager::instance().Invoke(event, args);
}

void BattleStart(Arguments) {
    AudioManager::instance().StopBGM();
    // Song and difficulty come from the player data, so content has to store the choice before it
    // invokes this. The stage is given both before Enter.
    const int id = PlayerData::Get<int>("Account/SelectedMusicIndex");
    const int difficulty = PlayerData::Get<int>("Account/SelectedDifficulty");
    Stage().InitById(id);
    Stage().SetMusicIndex(id);
    Stage().SetDifficulty(difficulty);
    Stage().Enter(id);
}

// Saved at once, so the player does not count as new again on the next run.
void WelcomeNewPlayer() {
    PlayerData::Set("Account/IsNew", false);
    DataManager::instance().Save();
}

void HowToPlay(Arguments) {
    Stage().TutorialSetting();
    AudioManager::instance().StopBGM();
    // The stage gets its own mark because the stored one is cleared a second after the tutorial is
    // entered. The mark is only ever raised here, not lowered.
    if (PlayerData::Get<bool>("Account/IsNew"))
        Stage().isNew = true;
    Stage().Enter(StageBattleComponent::TUTORIAL);
    if (Stage().isNew)
        CoroutineManager::instance().Delay(WelcomeNewPlayer, 1.0f);
}

void Pause(Arguments args) {
    // Outside a battle neither the event nor the pause happens.
    if (!Stage().isInGame)
        return;
    Raise("Battle/OnPause");
    // No argument gives true, and so does a text that is not a bool; "false" gives false.
    Stage().Pause(args.empty() || TryParseBool(args.Text(0)).value_or(true));
}

void ShowPnlPause(Arguments) {
    if (Stage().isInGame)
        Raise("UI/OnShowPnlPause");
}

void Resume(Arguments) {
    // Listeners hear of the resume before the stage itself goes on, just as Pause tells them
    // first.
    Raise("Battle/OnResume");
    Stage().Resume();
}

void Restart(Arguments) {
    // The editor has its own way back into a stage, and the tutorial step below is skipped for it.
    if (GameSceneMainController::isEditorMode()) {
        Stage().EditorReEnter();
        return;
    }
    // The tutorial's settings are applied again before the stage is entered anew.
    if (Stage().isTutorial())
        Stage().TutorialSetting();
    Stage().ReEnter();
}

void Finish(Arguments) {
    if (GameSceneMainController::isEditorMode())
        Stage().EditorExit();
    else
        Stage().Exit("UISystem", {}, true);
}

void AskForRating(Arguments) {
    // The dialog's words come from row 0 of the "tip" config; a missing one becomes an empty text.
    const auto tip = [](std::string_view key) {
        return ConfigManager::instance().GetConfigStringValue("tip", 0, key).value_or("");
    };
    RateOurGame::Rate(RateOurGame::GetVorlaineStoreUrl(), tip("rateTitle"), tip("rateMessage"), tip("rateYes"),
                      tip("rateNo"), tip("rateNextTime"), false);
}

void SetPanelActive(std::string_view name, bool isActive) {
    // A name for which there is no panel is passed over without an error.
    if (const Handle<GameObject> panel = UIManager::instance()[name])
        panel->SetActive(isActive);
}

void AddExp(Arguments) {
    // This only queues a message that tells of 100 exp; no exp is added to the player here.
    MessageManager::instance().messages()->items.push_back(Datas::Data::Of({{"type", "exp"}, {"count", 100}}));
}

// The entries differ in how strict they are: "Game/SetGameIsOn" wants a real bool, while
// "Game/SetAutoPlay" and "GM/SetLeftRightMode" also take its text.
Table GameActions() {
    return {
        {"Game/Sync", [](Arguments args) { ServerManager::instance().Synchronize(args.Text(0), args.Text(1)); }},
        {"Game/Save", [](Arguments) { DataManager::instance().Save(); }},
        {"Game/ResetUserData", [](Arguments) { Stage().ResetUserData(); }},
        {"Game/UnlockAll", [](Arguments) { Stage().UnlockAll(); }},
        {"Game/BattleStart", BattleStart},
        {"Game/SetGameIsOn", [](Arguments args) { Stage().isInGame = args[0].Get<bool>(); }},
        {"Game/HowToPlay", HowToPlay},
        {"Game/LoginAndLoadScene", [](Arguments) { SceneManager::instance().LoadSceneViaLoadingScene("UISystem"); }},
        {"Game/SetAutoPlay", [](Arguments args) { Stage().SetAutoPlay(args.Flag(0)); }},
        {"Game/Pause", Pause},
        {"Game/ShowPnlPause", ShowPnlPause},
        {"Game/Resume", Resume},
        {"Game/Restart", Restart},
        {"Game/Revive", [](Arguments) { BattleRoleAttributeComponent::instance().Revive(); }},
        {"Game/Finish", Finish},
        {"GM/SetLeftRightMode", [](Arguments args) { GameGlobal::gGameTouchPlay()->isLeftRight = args.Flag(0); }},
        {"GM/AddExp", AddExp},
    };
}

// Several entries merely pass a request on as an event with "On" in its name, which is what the
// listening screens wait for. "UI/ShowText" hands over its first argument alone and throws without
// one. The two BMS setters need an int, so a number's text will not do.
Table ScreenActions() {
    return {
        {"UI/RateOurGame", AskForRating},
        {"UI/Reconnect", [](Arguments) { Log::Info("Reconnect"); }},
        {"UI/BacktoWelcome", [](Arguments) { Log::Info("Back to Welcome"); }},
        {"UI/ShowPanel", [](Arguments args) { SetPanelActive(args.Text(0), true); }},
        {"UI/HidePanel", [](Arguments args) { SetPanelActive(args.Text(0), false); }},
        {"UI/ShowText", [](Arguments args) { Raise("UI/OnShowText", {args[0]}); }},
        {"UI/ConnectStart", [](Arguments) { Raise("UI/OnConnectStart"); }},
        {"UI/ConnectEnd", [](Arguments) { Raise("UI/OnConnectEnd"); }},
        {"UI/ConnectFail", [](Arguments) { Raise("UI/OnConnectFail"); }},
        {"UI/SetBMSIndex", [](Arguments args) { UITest::instance()->SelectGroup(args.Int(0)); }},
        {"UI/SetBMSDifficulty", [](Arguments args) { UITest::instance()->difficulty = args.Int(0); }},
        {"UI/BMSGameStart", [](Arguments) { UITest::instance()->GameStart(); }},
    };
}

} // namespace

Table events() {
    Table all = GameActions();
    // merge keeps the entry that is already there, so if a name stood in both tables, the one from
    // GameActions would win.
    all.merge(ScreenActions());
    return all;
}

} // namespace GameLogic::CustomDefines
