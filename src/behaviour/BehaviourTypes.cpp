/*
 * Fills the type registry with the behaviour classes, under the names that content uses for them.
 * Each `Register` call gives a class, its bases and its name. `Action::ReadShorthand` later finds
 * a kind by that name, checks through the bases that it is an action, and follows the first base
 * to find the main field. A wrong base or a changed name therefore shows up when content is read,
 * not here.
 */
#include "behaviour/BehaviourTypes.h"

#include "behaviour/Sequence.h"
#include "behaviour/actions/ChangeColor.h"
#include "behaviour/actions/Counter.h"
#include "behaviour/actions/CreateList.h"
#include "behaviour/actions/CreateOne.h"
#include "behaviour/actions/Fade.h"
#include "behaviour/actions/PlayAnimation.h"
#include "behaviour/actions/Popup.h"
#include "behaviour/actions/ScriptActions.h"
#include "behaviour/actions/SetImage.h"
#include "behaviour/actions/SetPrefab.h"
#include "behaviour/actions/SetSliderValue.h"
#include "behaviour/actions/SetText.h"
#include "behaviour/actions/SoundActions.h"
#include "behaviour/actions/SwitchActions.h"
#include "behaviour/carousel/CarouselScrollView.h"
#include "behaviour/carousel/CarouselTriggers.h"
#include "behaviour/scrolling/ScrollView.h"
#include "behaviour/selectable/TapGroup.h"
#include "behaviour/selectable/ToggleComponents.h"
#include "behaviour/triggers/ControlTriggers.h"
#include "behaviour/triggers/LifecycleTriggers.h"
#include "behaviour/triggers/OnCustomEvent.h"
#include "behaviour/triggers/RepeatingTriggers.h"
#include "engine/core/TypeBuilder.h"

namespace QuilloTools {
namespace {

// The root types come first: `IPlayable`, then `Action`, then `Group` and the kinds built on it.
void RegisterComposites() {
    using namespace Actions;
    // Set on the interface because the entries of a "do" list are held as `IPlayable`, so each of
    // them can be written in the short form.
    Register<IPlayable>("IPlayable").Shorthand(&Action::ReadShorthand);
    Register<Action, IPlayable>("Action");
    // A trigger holds its root as a `Group`, so its "do" can be a bare list, which is read into a
    // `MeanWhile`.
    Register<Group, Action>("Group").Shorthand(&MeanWhile::ReadShorthand);
    Register<MeanWhile, Group>("MeanWhile");
    // `If` describes "isExecute" itself, so the value of the "If" key is the condition and the
    // children go under "do".
    Register<If, Group>("If");
    // `Random` describes no field of its own, so in {"Random": [...]} the list goes to the "do" of
    // `Group`.
    Register<Actions::Random, Group>("Random");
    Register<Sequence, Group>("Sequence");
    Register<Loop, Sequence>("Loop");
    Register<Actions::Wait, Action>("Wait");
}

// These names are the keys of the short form, so each must begin with a capital. Renaming one
// breaks the content that uses the old name.
void RegisterActions() {
    using namespace Actions;
    Register<SetText, Action>("SetText");
    Register<Counter, Action>("Counter");
    Register<SetSliderValue, Action>("SetSliderValue");
    Register<SetImage, Action>("SetImage");
    Register<ChangeColor, Action>("ChangeColor");
    Register<FadeIn, Action>("FadeIn");
    Register<FadeOut, Action>("FadeOut");
    Register<Activate, Action>("Activate");
    // Naming `Activate` as the base lets the short form fall back on its first field if
    // `Deactivate` describes none.
    Register<Deactivate, Activate>("Deactivate");
    Register<SetActive, Action>("SetActive");
    Register<Actions::ToggleGameObjectActivation, Action>("ToggleGameObjectActivation");
    Register<SetToggleOn, Action>("SetToggleOn");
    Register<SetToggleOff, SetToggleOn>("SetToggleOff");
    Register<SetToggle, Action>("SetToggle");
    Register<PlaySound, Action>("PlaySound");
    Register<PlayMusic, Action>("PlayMusic");
    Register<StopMusic, Action>("StopMusic");
    Register<SetVolume, Action>("SetVolume");
    Register<SetVariable, Action>("SetVariable");
    Register<SetFunction, Action>("SetFunction");
    Register<OpenUrl, Action>("OpenUrl");
    Register<Comment, Action>("Comment");
    Register<LoadScene, Action>("LoadScene");
    Register<CreateOne, Action>("CreateOne");
    Register<CreateList, Action>("CreateList");
    Register<SetPrefab, Action>("SetPrefab");
    Register<Actions::PlayAnimation, Action>("PlayAnimation");
    Register<Popup, Action>("Popup");
}

// Triggers are playable but aren't actions, so `ReadShorthand` refuses their names inside a "do"
// list.
void RegisterTriggers() {
    using namespace Events;
    Register<Event, Component, IPlayable, IPreWarm>("Event");
    Register<OnAwake, Event>("OnAwake");
    Register<OnStart, Event>("OnStart");
    Register<OnActivate, Event>("OnActivate");
    Register<OnDeactivate, Event>("OnDeactivate");
    Register<OnUpdate, Event>("OnUpdate");
    Register<OnPreWarm, Event>("OnPreWarm");
    Register<OnDestroyEvent, Event>("OnDestroyEvent");
    Register<OnDestroy, OnDestroyEvent>("OnDestroy");
    Register<OnClick, Event>("OnClick");
    Register<OnSliderValueChanged, Event>("OnSliderValueChanged");
    Register<OnToggle, Event>("OnToggle");
    Register<OnToggleOn, OnToggle>("OnToggleOn");
    Register<OnToggleOff, OnToggle>("OnToggleOff");
    Register<OnCustomEvent, Event>("OnCustomEvent");
    Register<OnPeriod, Event>("OnPeriod");
    Register<OnTap, Event>("OnTap");
}

// The carousel triggers here derive from `Event`, so this list follows `RegisterTriggers`.
void RegisterSelectables() {
    using namespace Events;
    Register<SerializedSimplySelectable, Component>("SerializedSimplySelectable");
    Register<CarouselScrollView, SerializedSimplySelectable, IPreWarm>("CarouselScrollView");
    Register<OnCarouselScrollViewCellUpdate, Event>("OnCarouselScrollViewCellUpdate");
    Register<OnCarouselScrollViewSelectItem, Event>("OnCarouselScrollViewSelectItem");
    Register<OnCarouselScrollViewFinalSelectItem, OnCarouselScrollViewSelectItem>(
        "OnCarouselScrollViewFinalSelectItem");
    Register<ButtonToggle, Component>("ButtonToggle");
    Register<SetToggleGroup, Component>("SetToggleGroup");
    // Unlike its neighbours this is an action, so it can stand in a "do" list.
    Register<Components::TapGroup, Actions::Action>("TapGroup");
    // The prefix keeps this component apart from the action registered as
    // "ToggleGameObjectActivation".
    Register<Components::ToggleGameObjectActivation, Component>("Components.ToggleGameObjectActivation");
}

} // namespace

// Within these lists a base is registered before the types derived from it, and the order of the
// calls keeps that true between the lists as well.
void RegisterBehaviourTypes() {
    RegisterComposites();
    RegisterActions();
    RegisterTriggers();
    RegisterSelectables();
    Register<Actions::ScrollView, Actions::Action>("ScrollView");
}

} // namespace QuilloTools
