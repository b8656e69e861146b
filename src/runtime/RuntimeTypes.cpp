/*
 * Makes the classes of the runtime services known to the type system, each under a text name and
 * with the bases it can be treated as. The name is given apart from the class, so renaming a class
 * in code leaves its registered name unchanged until the text is edited too.
 */
#include "runtime/RuntimeTypes.h"

#include "engine/core/TypeBuilder.h"
#include "runtime/MainManager.h"
#include "runtime/assets/AssetBundle.h"
#include "runtime/assets/Settings.h"
#include "runtime/config/ConstanceManager.h"
#include "runtime/events/CustomEventManager.h"
#include "runtime/input/InputBindings.h"
#include "runtime/scenes/LoadingScene.h"
#include "runtime/scenes/PreWarmSystem.h"
#include "runtime/time/CoroutineManager.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/LongPressButton.h"
#include "runtime/ui/PassthoughDragEvent.h"

namespace QuilloTools {

void RegisterRuntimeTypes() {
    Register<AssetBundleManifest, Asset>("AssetBundleManifest");
    Register<ConstanceManager, Asset>("ConstanceManager");
    Register<CustomEventManager, Asset>("CustomEventManager");
    Register<ServerSetting, Asset>("ServerSetting");
    Register<Settings, Asset>("Settings");

    Register<MainManager, Component>("MainManager");
    Register<CoroutineManager, Component>("CoroutineManager");

    // This interface has no registered base of its own. It comes before
    // `PreWarmChildrenSkeletonGraphic`, which lists it as a second base beside `Component`.
    Register<IPreWarm>("IPreWarm");
    Register<LoadingScene, Component>("LoadingScene");
    Register<PreWarmSystem, Component>("PreWarmSystem");
    Register<PreWarmChildrenSkeletonGraphic, Component, IPreWarm>("PreWarmChildrenSkeletonGraphic");

    Register<ContentSizeFitter, Component>("ContentSizeFitter");
    Register<InputAxisBinding, Component>("InputAxisBinding");
    Register<InputKeyBinding, Component>("InputKeyBinding");
    Register<LongPressButton, Component>("LongPressButton");
    Register<PassthoughDragEvent, Component>("PassthoughDragEvent");
}

} // namespace QuilloTools
