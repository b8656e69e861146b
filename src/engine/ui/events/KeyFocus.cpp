/*
 * Moves a focus between controls with the arrow buttons and draws a ring around the focused one.
 * An arrow first tries to adjust a focused slider or scroll bar, and otherwise goes to the nearest
 * control on that side. Whether a control can hold the focus is tested anew each time, as panels
 * may open or close over it.
 */
#include "engine/ui/events/KeyFocus.h"

#include <algorithm>
#include <limits>

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"

namespace Engine {
namespace {

const std::pair<std::string_view, Vec2> ARROWS[] = {
    {"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};

/// Of a slider's range.
constexpr float SLIDER_STEP = 0.1f;
/// Of what is in view.
constexpr float SCROLL_STEP = 0.5f;

/// How far `to` lies in a direction, where being out of line counts double; infinite if it isn't wholly on that side.
float Remoteness(const Rect& from, const Rect& to, Vec2 direction) {
    const Vec2 offset = to.center() - from.center();
    // The space between the edges on each axis, 0 where the boxes overlap. Two boxes of 100 by 40
    // with centers (160, 50) apart have a gap of (60, 10): to the right that is 60 ahead and 10
    // aside, so 80.
    const Vec2 gap = glm::max(glm::abs(offset) - (from.size() + to.size()) / 2.0f, 0.0f);
    const float ahead = glm::dot(gap * glm::sign(offset), direction);
    const float aside = gap.x + gap.y - ahead;
    return ahead > 0 ? ahead + 2 * aside : std::numeric_limits<float>::infinity();
}

} // namespace

void KeyFocus::Describe(TypeBuilder<KeyFocus>& type) {
    type.Field("ring", &KeyFocus::m_Ring);
}

void KeyFocus::Update() {
    const Input& input = Service<Input>();
    // A real finger takes the focus away. With no touches at all the test holds and the focus
    // stays.
    if (!std::ranges::all_of(input.touches(), &Touch::isFromKey))
        m_Focus = nullptr;
    for (const auto& [button, direction] : ARROWS) {
        if (input.WasButtonPressed(button))
            Step(direction);
    }
    KeyShortcut::Update();
}

void KeyFocus::LateUpdate() {
    const bool hasFocus = HasFocus();
    m_Ring->gameObject().SetActive(hasFocus);
    if (!hasFocus)
        return;
    // The box is in screen coordinates, so its corners are converted to this object's space before
    // the ring is placed.
    const Rect box = ScreenSpace::BoxOf(m_Focus->gameObject());
    const Rect local =
        Rect::Between(ScreenSpace::ToLocal(transform(), box.min()), ScreenSpace::ToLocal(transform(), box.max()));
    m_Ring->setLocalPosition(Vec3(local.center(), 0));
    m_Ring->setSize(local.size());
}

Handle<GameObject> KeyFocus::target() {
    // A press on a track would move its handle to the middle.
    return m_Focus && !m_Focus->gameObject().GetComponent<Track>() ? &m_Focus->gameObject() : nullptr;
}

void KeyFocus::Step(Vec2 direction) {
    // Without a usable focus, the first arrow only puts it on the first control; the direction
    // counts from the next press.
    if (HasFocus()) {
        if (!Adjust(direction))
            m_Focus = FindNeighbour(direction);
    } else if (const std::vector<Handle<Selectable>> controls = FindControls(); !controls.empty()) {
        m_Focus = controls.front();
    }
}

bool KeyFocus::Adjust(Vec2 direction) const {
    if (const Handle<Slider> slider = m_Focus->gameObject().GetComponent<Slider>(); slider && direction.x != 0) {
        // May leave the range from 0 to 1, and setValue clamps the result. The arrow is used up
        // even at an end, so sideways arrows never leave a slider.
        slider->setNormalizedValue(slider->normalizedValue() + direction.x * SLIDER_STEP);
        return true;
    }
    if (const Handle<Scrollbar> bar = m_Focus->gameObject().GetComponent<Scrollbar>(); bar && direction.y != 0) {
        // Dividing by 1 - size turns a share of the view into a change of value: at size 0.2 the
        // step is 0.5 * 0.2 / 0.8 = 0.125, which moves the handle by 0.1, half its length.
        if (bar->size() < 1)
            bar->setValue(bar->value() + direction.y * SCROLL_STEP * bar->size() / (1 - bar->size()));
        return true;
    }
    return false;
}

Handle<Selectable> KeyFocus::FindNeighbour(Vec2 direction) const {
    const Rect from = ScreenSpace::BoxOf(m_Focus->gameObject());
    // Stays the answer when nothing lies on that side, so the focus isn't lost at the edge.
    Handle<Selectable> nearest = m_Focus;
    // Any finite distance beats this start, as infinity less 1 is still infinity. Later ones must
    // be nearer by more than 1: 80.4 doesn't replace 81.
    float least = std::numeric_limits<float>::infinity();
    for (const Handle<Selectable>& control : FindControls()) {
        // In a tie the first wins, whatever the rounding.
        if (const float remoteness = Remoteness(from, ScreenSpace::BoxOf(control->gameObject()), direction);
            remoteness < least - 1) {
            least = remoteness;
            nearest = control;
        }
    }
    return nearest;
}

std::vector<Handle<Selectable>> KeyFocus::FindControls() const {
    // Searches from the parent, so this object must have one and serves the controls beneath it.
    std::vector<Handle<Selectable>> controls = gameObject().parent()->GetComponentsInChildren<Selectable>();
    std::erase_if(controls, [](const Handle<Selectable>& control) {
        return !control->catchesPointer() || !CanBeTapped(control->gameObject());
    });
    return controls;
}

bool KeyFocus::HasFocus() const {
    // Leaves m_Focus set when the control can't be tapped, so the ring returns once it can be
    // again.
    return m_Focus && CanBeTapped(m_Focus->gameObject());
}

} // namespace Engine
