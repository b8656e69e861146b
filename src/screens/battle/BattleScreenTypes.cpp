/*
 * Registers the battle screen's component classes by name with the type system. Each name is
 * spelled like its class, and a further component needs a line of its own here.
 */
#include "screens/battle/BattleScreenTypes.h"

#include "engine/core/TypeBuilder.h"
#include "screens/battle/EffectSliderLight.h"
#include "screens/battle/PnlBattle.h"
#include "screens/battle/UITest.h"
#include "screens/battle/UITutorial.h"

namespace GameLogic {

void RegisterBattleScreenTypes() {
    Register<PnlBattle, Component>("PnlBattle");
    Register<EffectSliderLight, Component>("EffectSliderLight");
    Register<UITest, Component>("UITest");
    Register<UITutorial, Component>("UITutorial");
}

} // namespace GameLogic
