/*
 * Registers the selection screens' components by name together with their bases. PropertyModifier
 * goes before PnlStage, which names it as its base.
 */
#include "screens/selection/SelectionTypes.h"

#include "engine/core/TypeBuilder.h"
#include "screens/selection/PnlStage.h"
#include "screens/selection/PnlStageCarousel.h"
#include "screens/selection/SelectableCarouselPanel.h"

namespace GameLogic {

void RegisterSelectionTypes() {
    Register<PropertyModifier, Component>("PropertyModifier");
    Register<PnlStage, PropertyModifier, IPreWarm>("PnlStage");
    Register<PnlStageCarousel, Component>("PnlStageCarousel");
    Register<SelectableCarouselPanel, Component, IPreWarm>("SelectableCarouselPanel");
}

} // namespace GameLogic
