#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

class Scrollbar;

/// Moves a large content rectangle behind a small viewport, by drag, fling, wheel or scroll bar, and springs back
/// from beyond the ends. Content that is smaller than the viewport rests where its pivot says.
/// It hides nothing itself: give the viewport a `RectMask`.
class ScrollRect : public UiElement, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollRect>& type);

    /// Raised with the normalised position, late in each frame in which the content has moved.
    Signal<Vec2> onValueChanged;

    /// Its first child unless another is given.
    const Handle<RectTransform>& content() const { return m_Content; }
    /// With a "maxHeight", a layout makes the view as tall as its content, up to that.
    std::optional<float> PreferredSize(Axis axis) override;
    void setContent(Handle<RectTransform> content) { m_Content = std::move(content); }
    /// The content's parent.
    RectTransform& viewport() const;

    void SetAxes(bool horizontal, bool vertical);
    void SetScrollbar(Axis axis, Handle<Scrollbar> scrollbar);
    /// About the seconds that springing back takes.
    void setElasticity(float seconds) { m_Elasticity = seconds; }
    /// The part of a fling's speed that is left after a second.
    void setDecelerationRate(float rate) { m_DecelerationRate = rate; }
    /// Units to a notch of the wheel.
    void setScrollSensitivity(float units) { m_ScrollSensitivity = units; }

    /// (0, 0) shows the lower left corner of the content and (1, 1) the upper right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float position) { SetNormalizedPosition(AXIS_Y, position); }

    /// Units a second.
    Vec2 velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = Vec2(0); }

    bool catchesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_IsDragging = false; }
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void LateUpdate() override;
    void OnDisabled() override;

private:
    /// The content's anchored positions at which the normalised position is 1 and 0.
    struct Range {
        Vec2 low;
        Vec2 high;
    };

    Range ScrollRange() const;
    bool Scrolls(Axis axis) const { return axis == AXIS_X ? m_Horizontal : m_Vertical; }
    Handle<Scrollbar>& ScrollbarOf(Axis axis) { return axis == AXIS_X ? m_HorizontalScrollbar : m_VerticalScrollbar; }
    void MoveContent(Axis axis, float position);
    void Coast(Axis axis, float seconds);
    void ShowOnScrollbar(Axis axis);

    Handle<RectTransform> m_Content;
    std::optional<float> m_MaxHeight;
    Handle<Scrollbar> m_HorizontalScrollbar;
    Handle<Scrollbar> m_VerticalScrollbar;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    float m_Elasticity = 0.1f;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 80;

    bool m_IsDragging = false;
    Vec2 m_DragStartPointer{0};
    Vec2 m_DragStartContent{0};
    Vec2 m_Velocity{0};
    std::optional<Vec2> m_LastPosition;
};

} // namespace Engine
