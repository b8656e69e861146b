/*
 * Converts between pointer positions, fractions of a track and the anchors of its parts, for four
 * directions. One axis and one reversal flag cover them all, so derived controls work only with
 * fractions that grow from start to end.
 */
#include "engine/ui/controls/Track.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {

static EnumNames NamesOf(Track::Direction) {
    using enum Track::Direction;
    return {{"LeftToRight", LeftToRight},
            {"RightToLeft", RightToLeft},
            {"BottomToTop", BottomToTop},
            {"TopToBottom", TopToBottom}};
}

void Track::Describe(TypeBuilder<Track>& type) {
    type.Field("handle", &Track::m_Handle);
    type.Field("direction", &Track::m_Direction);
}

void Track::AffectDrawing(CanvasState& state) const {
    if (m_Handle)
        Selectable::AffectDrawing(state);
}

float Track::FractionAt(const PointerEvent& event) const {
    // Needs a handle with a parent, so callers test Accepts first, which refuses when there is no
    // handle.
    const RectTransform& run = *Handle(m_Handle->parent()).As<RectTransform>();
    const Rect area = run.rect();
    const float length = area.size()[axis()];
    // A track without length gives 0 here, which a reversed one turns into 1.
    const float fraction = length > 0 ? (ScreenSpace::ToLocal(run, event.position) - area.min())[axis()] / length : 0;
    return isReversed() ? 1 - fraction : fraction;
}

void Track::Span(const Handle<RectTransform>& part, float from, float to) const {
    if (!part)
        return;
    Vec2 low = part->anchorMin();
    Vec2 high = part->anchorMax();
    // Reversing mirrors the stretch and swaps its ends, so low stays below high: 0.2 to 0.5
    // becomes 0.5 to 0.8.
    low[axis()] = isReversed() ? 1 - to : from;
    high[axis()] = isReversed() ? 1 - from : to;
    part->SetAnchors(low, high);
}

Axis Track::axis() const {
    return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? AXIS_X : AXIS_Y;
}

bool Track::isReversed() const {
    return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

} // namespace Engine
