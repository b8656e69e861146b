/*
 * Tracks whether a control is hovered or pressed, and draws that as a tint and a slight change of
 * scale. Pointer handlers only set flags, apart from a press, which also jumps to full strength.
 * Update then eases two amounts towards the flags, and AffectDrawing turns these amounts into
 * changes of the canvas state.
 */
#include "engine/ui/controls/Selectable.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

constexpr float HOVER_SWELL = 0.04f;
constexpr float PRESS_SINK = 0.06f;
/// A control longer than this moves its edges no further than one of this length.
constexpr float LONGEST_FULL_EFFECT = 280;

constexpr Color HOVER_TINT{0.94f, 0.94f, 0.97f, 1};
constexpr Color PRESS_TINT{0.82f, 0.82f, 0.88f, 1};
constexpr Color DISABLED_TINT{0.55f, 0.55f, 0.62f, 0.75f};

constexpr float FADE_SECONDS = 0.05f;

// Closes the same share of the distance per unit of time at any frame rate: after 0.05 seconds
// about 37% of it is left.
float Follow(float amount, bool isWanted) {
    return Lerp(isWanted ? 1.0f : 0.0f, amount, std::exp(-Time::unscaledDeltaTime() / FADE_SECONDS));
}

} // namespace

static EnumNames NamesOf(Selectable::Transition) {
    using enum Selectable::Transition;
    return {{"None", None}, {"Tint", Tint}, {"TintAndScale", TintAndScale}};
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::m_Interactable);
    type.Field("transition", &Selectable::m_Transition);
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::EffectOn(gameObject()).interactable;
}

bool Selectable::Accepts(const PointerEvent& event) const {
    return event.button == PointerButton::Primary && IsActive() && IsInteractable();
}

void Selectable::AffectDrawing(CanvasState& state) const {
    if (m_Transition == Transition::None)
        return;
    // A group that shuts a whole panel off, as during a transition, greys nothing.
    if (!m_Interactable) {
        state.tint = state.tint * DISABLED_TINT;
        return;
    }
    const Color resting = m_Transition == Transition::Tint ? Lerp(Color::White(), HOVER_TINT, m_Hover) : Color::White();
    state.tint = state.tint * Lerp(resting, PRESS_TINT, m_Press);
    if (m_Transition != Transition::TintAndScale)
        return;

    const Rect area = rectTransform().rect();
    // At most 1. A control 560 long gets 0.5, so a full hover grows it by 0.02 and each end moves
    // 5.6, as on one 280 long.
    const float strength = LONGEST_FULL_EFFECT / std::max({area.width, area.height, LONGEST_FULL_EFFECT});
    const float growth = Lerp(HOVER_SWELL * m_Hover, -PRESS_SINK, m_Press) * strength;
    // Scaling alone would push the control away from its origin; the shift of -growth * center
    // cancels that at the center, which stays in place.
    state.toWorld = state.toWorld * Affine::From(-growth * area.center(), 0, Vec2(1 + growth));
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    m_IsPressed = true;
    // At once, so that the shortest tap shows.
    m_Press = 1;
}

// Not tested with Accepts, so a control that was shut off during the press still lets go.
void Selectable::OnPointerUp(const PointerEvent&) {
    m_IsPressed = false;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_IsHovered = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    m_IsHovered = false;
}

void Selectable::Update() {
    m_Press = Follow(m_Press, m_IsPressed);
    // The flag outlives a loss of interactability, so the hover effect comes back if the pointer
    // is still there afterwards.
    m_Hover = Follow(m_Hover, m_IsHovered && IsInteractable());
}

void Selectable::OnDisabled() {
    m_IsPressed = false;
    m_IsHovered = false;
    m_Press = 0;
    m_Hover = 0;
}

} // namespace Engine
