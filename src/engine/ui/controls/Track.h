#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A control whose handle is dragged along a line: what sliders and scroll bars share.
/// The handle runs inside its parent's rectangle. Without a handle it only shows a value, and ignores the pointer.
class Track : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Track() { setTransition(Transition::Tint); }

    static void Describe(TypeBuilder<Track>& type);

    bool dragsAtOnce() const override { return true; }
    bool catchesPointer() const override { return bool(m_Handle); }
    void AffectDrawing(CanvasState& state) const override;

protected:
    bool Accepts(const PointerEvent& event) const { return m_Handle && Selectable::Accepts(event); }
    /// How far along the track the pointer is: 0 at its start and 1 at its end, unclamped.
    float FractionAt(const PointerEvent& event) const;
    /// Anchors a part to a stretch of the track, and leaves it as it is across the track.
    void Span(const Handle<RectTransform>& part, float from, float to) const;

    Handle<RectTransform> m_Handle;

private:
    Axis axis() const;
    bool isReversed() const;

    Direction m_Direction = Direction::LeftToRight;
};

} // namespace Engine
