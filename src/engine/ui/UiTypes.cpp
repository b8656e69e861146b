/*
 * Registers the UI component types, each under a name and together with its direct base class.
 * Where a base is itself registered here, it comes before the types derived from it. Keep the
 * template's base in step with the class declaration when a type is added or moved.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/AlertDialog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/KeyFocus.h"
#include "engine/ui/events/KeyShortcut.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {

void RegisterUiTypes() {
    // A canvas is a Drawable and not a UiElement, so it does not inherit the rectangle check in
    // UiElement::OnLoaded.
    Register<Canvas, Drawable>("Canvas");
    Register<UiElement, Component>("UiElement");
    Register<CanvasGroup, UiElement>("CanvasGroup");
    Register<RectMask, UiElement>("RectMask");
    // Abstract, because its Draw is pure virtual: it stands here as the base of Image and Text.
    Register<Graphic, UiElement>("Graphic");
    Register<Image, Graphic>("Image");
    Register<Text, Graphic>("Text");
    Register<AlertDialog, Component>("AlertDialog");

    // These two rest directly on Component and so do not get UiElement's rectangle; the key types
    // below do.
    Register<EventSystem, Component>("EventSystem");
    Register<EventTrigger, Component>("EventTrigger");
    Register<KeyShortcut, UiElement>("KeyShortcut");
    Register<KeyFocus, KeyShortcut>("KeyFocus");

    Register<Selectable, UiElement>("Selectable");
    Register<Button, Selectable>("Button");
    Register<Toggle, Selectable>("Toggle");
    Register<ToggleGroup, Component>("ToggleGroup");
    // Track is the common base of Slider and Scrollbar, and through Selectable it is also a
    // UiElement.
    Register<Track, Selectable>("Track");
    Register<Slider, Track>("Slider");
    Register<Scrollbar, Track>("Scrollbar");
    Register<ScrollRect, UiElement>("ScrollRect");

    Register<CanvasScaler, UiElement>("CanvasScaler");
    Register<SizeFitter, UiElement>("SizeFitter");
    Register<LayoutElement, UiElement>("LayoutElement");
    Register<LayoutGroup, UiElement>("LayoutGroup");
    // A middle level: rows and columns are LineLayouts, while a grid derives straight from
    // LayoutGroup.
    Register<LineLayout, LayoutGroup>("LineLayout");
    Register<RowLayout, LineLayout>("RowLayout");
    Register<ColumnLayout, LineLayout>("ColumnLayout");
    Register<GridLayout, LayoutGroup>("GridLayout");
}

} // namespace Engine
