#include "behaviour/BehaviourTypes.h"

#include "behaviour/Sequence.h"
#include "behaviour/scrolling/ScrollView.h"
#include "behaviour/triggers/ControlTriggers.h"
#include "behaviour/triggers/LifecycleTriggers.h"
#include "behaviour/triggers/OnCustomEvent.h"
#include "behaviour/triggers/RepeatingTriggers.h"
#include "engine/core/TypeBuilder.h"

namespace QuilloTools {
namespace {

void RegisterComposites() {
    using namespace Actions;
    Register<IPlayable>("IPlayable").Shorthand(&Action::ReadShorthand);
    Register<Action, IPlayable>("Action");
    Register<Group, Action>("Group").Shorthand(&MeanWhile::ReadShorthand);
    Register<MeanWhile, Group>("MeanWhile");
    Register<If, Group>("If");
    Register<Actions::Random, Group>("Random");
    Register<Sequence, Group>("Sequence");
    Register<Loop, Sequence>("Loop");
    Register<Actions::Wait, Action>("Wait");
}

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

} // namespace

void RegisterBehaviourTypes() {
    RegisterComposites();
    RegisterTriggers();
    Register<Actions::ScrollView, Actions::Action>("ScrollView");
}

} // namespace QuilloTools
