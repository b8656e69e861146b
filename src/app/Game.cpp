/*
 * Brings the game up and takes it down. Start registers the types, seeds the random numbers, opens
 * the content and the saves, joins the layers and only then loads a scene. In editor mode the
 * default first scene gives way to "GameMain", while a different choice is still honoured. The
 * work is done on process-wide services, so a Game object holds no state of its own.
 */
#include "app/Game.h"

#include "actors/ActorTypes.h"
#include "actors/stage/GameSceneMainController.h"
#include "app/ProgressSeams.h"
#include "battle/BattleTypes.h"
#include "battle/stage/StageBattleComponent.h"
#include "behaviour/BehaviourTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/desktop/DesktopSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/AlertDialog.h"
#include "foundation/FoundationTypes.h"
#include "progress/ProgressTypes.h"
#include "progress/SavedRecords.h"
#include "progress/SavedSelection.h"
#include "runtime/MainManager.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/RuntimeTypes.h"
#include "runtime/config/ConstanceManager.h"
#include "runtime/scenes/SceneManager.h"
#include "screens/battle/BattleScreenTypes.h"
#include "screens/graphics/GraphicSettings.h"
#include "screens/graphics/ScreenEffectTypes.h"
#include "screens/localization/LocalizationSetup.h"
#include "screens/menus/MenuTypes.h"
#include "screens/rewards/RewardScreenTypes.h"
#include "screens/selection/SelectionTypes.h"
#include "screens/vocabulary/CustomDefines.h"

namespace GameLogic {

namespace {

/// The air lane is the left half of the screen in one layout and the upper half in the other, so a touch in the upper
/// left quarter is air in both, and one in the lower right quarter is ground.
void BindLaneKeys() {
    // The points lie just off the centre: D and F touch at the upper left for air, J and K at the
    // lower right for ground.
    Input& input = Service<Input>();
    for (const Key key : {Key::D, Key::F})
        input.BindKeyToTouch(key, {0.45f, 0.55f});
    for (const Key key : {Key::J, Key::K})
        input.BindKeyToTouch(key, {0.55f, 0.45f});
}

bool IsBattlePaused() {
    // Peek may find no stage, which counts as not paused.
    const StageBattleComponent* stage = StageBattleComponent::Peek();
    return stage && stage->isPause();
}

} // namespace

Game::Game(const GameOptions& options) {
    try {
        Start(options);
    } catch (...) {
        // A constructor that throws leaves no object to destroy, so ~Game will not run and the
        // shutdown has to happen here.
        FrameLoop::Shutdown();
        throw;
    }
}

Game::~Game() {
    // Quit handlers run before the shutdown, while the services they may need are still up.
    Service<Application>().onQuit.RaiseGuarded("Quitting");
    FrameLoop::Shutdown();
}

void Game::RegisterTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterRuntimeTypes();
    RegisterBehaviourTypes();
    RegisterBattleTypes();
    RegisterActorTypes();
    RegisterBattleScreenTypes();
    RegisterProgressTypes();
    RegisterRewardScreenTypes();
    RegisterScreenEffectTypes();
    RegisterSelectionTypes();
    RegisterMenuTypes();
    GeneralLocalization::RegisterLocalizationTypes();
}

void Game::Start(const GameOptions& options) {
    RegisterTypes();
    Service<Random>().Seed(options.seed);

    AssetStore& assets = Service<AssetStore>();
    assets.Open(options.contentFolder.empty() ? FindFolderNearProgram("content") : options.contentFolder);
    // Checked before anything is loaded, so a wrong content folder is reported with its path and
    // the scene's name.
    if (!assets.FindFile(options.firstScene, TypeOf<SceneAsset>()))
        throw ContentError(fmt::format("{} has no scene \"{}\"", assets.contentFolder().string(), options.firstScene));
    if (!options.savesFolder.empty())
        Service<Preferences>().Open(options.savesFolder);

    // Without the option the configured value stands, so editor mode can also come from the
    // configuration. The override must precede the isEditorMode call below.
    if (options.isEditorMode)
        ConstanceManager::instance().Override("IsEditorMode", "True");

    // The seams are filled before the first manager and the first scene are made, since code
    // started there may already call through them.
    JoinLayers();
    // Called for its effect: the first use creates the manager.
    MainManager::instance();
    // A chart's author goes past the title, straight to the chart picker.
    if (GameSceneMainController::isEditorMode() && options.firstScene == GameOptions{}.firstScene)
        SceneManager::instance().LoadSceneViaLoadingScene("GameMain");
    else
        SceneManager::instance().LoadSceneSync(options.firstScene);
}

void Game::JoinLayers() {
    BindLaneKeys();
    EntityManager::instance().entities = CustomDefines::entities();
    EventManager::instance().events = CustomDefines::events();
    Service<BattleSeams>().progress = MakeProgressSeams();
    GeneralLocalization::JoinLocalization();
    // Only stored here. The graphics settings are set up when the runtime layer calls this, and
    // they receive IsBattlePaused as a function to ask later, not as a present value.
    Service<RuntimeSeams>().initGraphics = [] { Service<GraphicSettings>().Init(IsBattlePaused); };
    Service<RuntimeSeams>().checkSelection = KeepSelectionOffered;
    DescribeSavedRecords(Service<SavedShapes>());
    AlertDialog::PresentAlerts();
}

} // namespace GameLogic
