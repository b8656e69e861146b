/*
 * Turns a key going down into Down and Click on a control, and its coming up into Up. Each
 * shortcut polls in Update; the first that could answer claims the frame in the shared
 * LastShortcut, then presses the last one in the search order that is asked, which may be another
 * shortcut. That one remembers the control in m_Held until Release.
 */
#include "engine/ui/events/KeyShortcut.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {
namespace {

/// A key that closes one panel must not also work the panel that this uncovers.
struct LastShortcut {
    int frame = -1;
};

bool AnyKey(const std::vector<std::string>& keys, bool (Input::*test)(std::string_view) const) {
    return std::ranges::any_of(keys, [&](const std::string& key) { return (Service<Input>().*test)(key); });
}

void SendTo(GameObject& object, PointerEventType type) {
    const Vec2 middle = ScreenSpace::BoxOf(object).center();
    SendPointerEvent(&object, type, {.position = middle, .pressPosition = middle, .target = &object});
}

} // namespace

void KeyShortcut::Describe(TypeBuilder<KeyShortcut>& type) {
    type.Field("keys", &KeyShortcut::m_Keys);
}

void KeyShortcut::OnLoaded() {
    UiElement::OnLoaded();
    for (const std::string& key : m_Keys)
        Service<Input>().IsButtonHeld(key);
}

void KeyShortcut::Update() {
    // Several keys act as one: the control stays pressed while any of them is held.
    if (!AnyKey(m_Keys, &Input::IsButtonHeld))
        Release();
    // IsAsked comes first, so a shortcut that cannot answer leaves the frame unclaimed. In frame
    // 42 the first asker gets an older number back from the exchange and goes on; the next gets 42
    // and stops.
    if (IsAsked() && std::exchange(Service<LastShortcut>().frame, Time::frameCount()) != Time::frameCount())
        PressFrontmost();
}

bool KeyShortcut::CanBeTapped(const GameObject& object) {
    const Handle<Selectable> control = object.GetComponent<Selectable>();
    return EventSystem::current() && control && control->IsActive() && control->IsInteractable() &&
           ScreenSpace::IsShown(object) && CanvasGroup::EffectOn(object).blocksRaycasts &&
           !EventSystem::FindCover(object);
}

bool KeyShortcut::IsAsked() {
    return isActiveAndEnabled() && AnyKey(m_Keys, &Input::WasButtonPressed) && target() && CanBeTapped(*target());
}

void KeyShortcut::PressFrontmost() {
    const std::vector<Handle<KeyShortcut>> all = World::FindComponents<KeyShortcut>();
    const auto found = std::find_if(all.rbegin(), all.rend(), [](const auto& shortcut) { return shortcut->IsAsked(); });
    if (found != all.rend())
        (*found)->Press();
}

void KeyShortcut::Press() {
    // Another key may go down while the first is held, so the old control gets its Up before
    // m_Held is replaced.
    Release();
    m_Held = target();
    // A handler may hide this shortcut, which releases the control.
    GameObject& control = *m_Held;
    SendTo(control, PointerEventType::Down);
    SendTo(control, PointerEventType::Click);
}

void KeyShortcut::Release() {
    // m_Held is emptied before Up is sent, so a handler that leads back here sends no second Up.
    if (const Handle<GameObject> control = std::exchange(m_Held, nullptr))
        SendTo(*control, PointerEventType::Up);
}

} // namespace Engine
