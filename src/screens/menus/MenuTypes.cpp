/*
 * Registers the components of the menus, together with AudioCenter, under the string names that
 * stand beside their types. Each call gives the C++ type, its direct base and that name. The names
 * of fields and methods are not given here: classes that expose such members declare a static
 * Describe for them.
 */
#include "screens/menus/MenuTypes.h"

#include "engine/core/TypeBuilder.h"
#include "screens/menus/AndroidBackToExitGame.h"
#include "screens/menus/AutoPushPopPanel.h"
#include "screens/menus/BgEffect.h"
#include "screens/menus/CharacterApply.h"
#include "screens/menus/CharacterExpression.h"
#include "screens/menus/EnableDisableHooker.h"
#include "screens/menus/PnlOffsetOption.h"
#include "screens/menus/ShowText.h"
#include "screens/menus/SmallBehaviours.h"
#include "screens/menus/SwitchLanguages.h"
#include "screens/sound/AudioCenter.h"

namespace GameLogic {

void RegisterMenuTypes() {
    Register<EnableDisableHooker, Component>("EnableDisableHooker");
    Register<AutoPushPopPanel, Component>("AutoPushPopPanel");
    Register<SwitchLanguages, Component>("SwitchLanguages");
    Register<ShowText, Component>("ShowText");
    Register<BgEffect, Component>("BgEffect");
    // The one entry whose base is not Component: it builds on BgEffect, which is registered just
    // before it. Keep the second type argument equal to the real C++ base when a class is moved in
    // the hierarchy.
    Register<BgEffectImageRotation, BgEffect>("BgEffectImageRotation");
    Register<AndroidBackToExitGame, Component>("AndroidBackToExitGame");
    Register<AutoActiveGameObject, Component>("AutoActiveGameObject");
    Register<AutoActiveImageEffect, Component>("AutoActiveImageEffect");
    Register<DesElfinIfLessThanZero, Component>("DesElfinIfLessThanZero");
    Register<OverrideSortingLayer, Component>("OverrideSortingLayer");
    Register<PnlAchvFix, Component>("PnlAchvFix");
    // This class declares no Describe, since it finds the toggle and the animator on its own
    // object.
    Register<ToggleAnimation, Component>("ToggleAnimation");
    Register<CharacterApply, Component>("CharacterApply");
    Register<CharacterExpression, Component>("CharacterExpression");
    Register<PnlOffsetOption, Component>("PnlOffsetOption");
    Register<AudioCenter, Component>("AudioCenter");
}

} // namespace GameLogic
