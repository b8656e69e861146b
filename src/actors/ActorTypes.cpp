/*
 * Makes the actor classes known to the type registry by name, each together with its base type.
 * RegisterActorTypes is the one function visible from outside. It enters plain components and
 * state behaviours itself, then hands over to a local helper for the object controllers and to
 * RegisterCompletionActions for the classes that are private to another source file.
 * SpineActionController::ControllerKind later looks a controller up by such a name and tests its
 * base, so both the string and the base given here matter.
 */
#include "actors/ActorTypes.h"

#include "actors/action/SpineActionController.h"
#include "actors/action/SpineEventFactory.h"
#include "actors/action/SpineMountController.h"
#include "actors/character/AttacksController.h"
#include "actors/character/CharacterStates.h"
#include "actors/character/GirlActionController.h"
#include "actors/character/GirlManager.h"
#include "actors/notes/BaseEnemyObjectController.h"
#include "actors/notes/ItemControllers.h"
#include "actors/notes/LongPressController.h"
#include "actors/notes/MultHitEnemyController.h"
#include "actors/notes/NodeInitController.h"
#include "actors/stage/GameSceneMainController.h"
#include "actors/stage/SceneObjectController.h"
#include "engine/core/TypeBuilder.h"

namespace GameLogic {

namespace {

// Each base is listed ahead of the types that build on it, for instance BaseEnemyObjectController,
// then NormalEnemyController, then MultHitEnemyController.
// SpineActionController::AddObjectController accepts a kind only if it descends from
// BaseSpineObjectController, so a controller registered straight under Component would be turned
// down there.
void RegisterObjectControllers() {
    Register<BaseSpineObjectController, Component>("BaseSpineObjectController");
    Register<GirlActionController, BaseSpineObjectController>("GirlActionController");
    Register<BaseEnemyObjectController, BaseSpineObjectController>("BaseEnemyObjectController");
    Register<NormalEnemyController, BaseEnemyObjectController>("NormalEnemyController");
    Register<MultHitEnemyController, NormalEnemyController>("MultHitEnemyController");
    Register<LongPressController, BaseEnemyObjectController>("LongPressController");
    Register<AirEnergyBottleController, BaseEnemyObjectController>("AirEnergyBottleController");
    Register<GroundEnergyBottleController, BaseEnemyObjectController>("GroundEnergyBottleController");
    Register<AirMusicNodeController, BaseEnemyObjectController>("AirMusicNodeController");
    Register<GroundMusicNodeController, BaseEnemyObjectController>("GroundMusicNodeController");
    Register<AirGoldController, BaseEnemyObjectController>("AirGoldController");
}

} // namespace

void RegisterActorTypes() {
    Register<SpineActionController, Component>("SpineActionController");
    Register<SpineEventFactory, Component>("SpineEventFactory");
    Register<SpineMountController, Component>("SpineMountController");
    Register<SpineSynchroObjects, Component>("SpineSynchroObjects");
    Register<NodeInitController, Component>("NodeInitController");
    Register<GirlManager, Component>("GirlManager");
    Register<AttacksController, Component>("AttacksController");
    Register<GameSceneMainController, Component>("GameSceneMainController");
    Register<SceneObjectController, Component>("SceneObjectController");

    Register<OnToneChange, StateBehaviour>("OnToneChange");
    Register<OnCharactorJumpStart, StateBehaviour>("OnCharactorJumpStart");
    Register<OnCharactorJumpEnd, StateBehaviour>("OnCharactorJumpEnd");

    RegisterObjectControllers();
    // The completion actions are declared in an unnamed namespace, so they can only be registered
    // from their own source file.
    RegisterCompletionActions();
}

} // namespace GameLogic
