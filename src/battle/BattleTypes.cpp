/*
 * Enters this folder's components, assets and state behaviours in the type registry, each with its
 * base and the text that names it. The types that have fields or methods to offer describe them in
 * their own files.
 */
#include "battle/BattleTypes.h"

#include "battle/GameInit.h"
#include "battle/controllers/ControllerConfig.h"
#include "battle/designer/DebugComponents.h"
#include "battle/designer/EditorData.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/effects/FeverEffectManager.h"
#include "battle/effects/StateBehaviours.h"
#include "battle/skills/NoteDataMananger.h"
#include "engine/core/TypeBuilder.h"

namespace GameLogic {

void RegisterBattleTypes() {
    Register<GameInit, Component>("GameInit");
    Register<NoteDataMananger, Asset>("NoteDataMananger");

    Register<AttackEffectManager, Component>("AttackEffectManager");
    Register<FeverEffectManager, Component>("FeverEffectManager");
    // State behaviours are registered with StateBehaviour as their base, not Component.
    // PlayAnimation keeps its enclosing scope in its registered name.
    Register<OnBPMChangeSpeed, StateBehaviour>("OnBPMChangeSpeed");
    Register<OnCharacterJumpTiming, StateBehaviour>("OnCharacterJumpTiming");
    Register<GameObjectControl::PlayAnimation, StateBehaviour>("GameObjectControl::PlayAnimation");

    Register<EditorData, Component>("EditorData");
    Register<AdminData, Component>("AdminData");
    Register<AddExp, Component>("AddExp");
    Register<DebugInfoController, Component>("DebugInfoController");
    Register<ColorPalette, Component>("ColorPalette");

    // ControllerConfig comes ahead of the two configurations that name it as their base.
    Register<ControllerConfig, Asset>("ControllerConfig");
    Register<StandloneCtrlConfig, ControllerConfig>("StandloneCtrlConfig");
    Register<SwitchCtrlConfig, ControllerConfig>("SwitchCtrlConfig");
}

} // namespace GameLogic
