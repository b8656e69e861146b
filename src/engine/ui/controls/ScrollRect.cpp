/*
 * Scrolls by changing the content's anchored position, each axis on its own, within limits that
 * ScrollRange works out afresh. Drag, wheel and scroll bar events move the content at once.
 * LateUpdate then measures the finger's speed during a drag or lets Coast move the content
 * otherwise, updates the bars and reports a changed position. The velocity links these steps: a
 * drag builds it up, Coast uses it, and a press, the wheel, a set position or disabling clears it.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Scrollbar.h"

namespace Engine {
namespace {

/// Units a second, and units.
constexpr float RESTING_SPEED = 1;
constexpr float RESTING_DISTANCE = 0.05f;

/// How quickly the fling's speed takes on the finger's, per second.
constexpr float SPEED_RESPONSE = 10;

/// How far the content follows a pull beyond its end: less and less, and never a whole view.
float Stretch(float pull, float viewSize) {
    // A pull of 100 in a view of 200 is eased to 55 and gives 55 * 200 / 255, about 43. Only the
    // divisor takes the absolute value, so the direction is kept.
    const float eased = pull * 0.55f;
    return viewSize > 0 ? eased * viewSize / (std::abs(eased) + viewSize) : 0;
}

} // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::m_Content);
    type.Field("horizontal", &ScrollRect::m_Horizontal);
    type.Field("vertical", &ScrollRect::m_Vertical);
    type.Field("horizontalScrollbar", &ScrollRect::m_HorizontalScrollbar);
    type.Field("verticalScrollbar", &ScrollRect::m_VerticalScrollbar);
    type.Field("elasticity", &ScrollRect::m_Elasticity);
    type.Field("decelerationRate", &ScrollRect::m_DecelerationRate);
    type.Field("scrollSensitivity", &ScrollRect::m_ScrollSensitivity);
    type.Field("maxHeight", &ScrollRect::m_MaxHeight);
    type.Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                  &ScrollRect::setVerticalNormalizedPosition);
}

std::optional<float> ScrollRect::PreferredSize(Axis axis) {
    if (axis != AXIS_Y || !m_MaxHeight || !m_Content)
        return std::nullopt;
    return std::min(m_Content->size().y, *m_MaxHeight);
}

RectTransform& ScrollRect::viewport() const {
    // The content must be set, which callers in this class check first, and its parent must have a
    // rectangle.
    return *Handle(m_Content->parent()).As<RectTransform>();
}

void ScrollRect::SetAxes(bool horizontal, bool vertical) {
    m_Horizontal = horizontal;
    m_Vertical = vertical;
}

void ScrollRect::SetScrollbar(Axis axis, Handle<Scrollbar> scrollbar) {
    // The old bar is unsubscribed first, so handing in the same bar again leaves one subscription
    // and not two.
    if (const Handle<Scrollbar> old = std::exchange(ScrollbarOf(axis), scrollbar))
        old->onValueChanged.RemoveAllOf(this);
    if (scrollbar)
        scrollbar->onValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

ScrollRect::Range ScrollRect::ScrollRange() const {
    const Rect view = viewport().rect();
    // Measured in the parent's space, so that the content's own scale and rotation count.
    const Rect content = BoxAround(m_Content->localToParent(), m_Content->rect());
    const Vec2 spare = glm::max(view.size() - content.size(), 0.0f);
    // The present position plus the gap between the lower edges, so the result does not depend on
    // how far the content is scrolled. With a view of 0 to 200 and content 500 high whose edge and
    // position are both -100, high is 0 and low is -300. Content 50 high has 150 to spare, which
    // the pivot shares out, and low equals high.
    const Vec2 high = m_Content->anchoredPosition() + view.min() - content.min() + spare * m_Content->pivot();
    return {high - glm::max(content.size() - view.size(), 0.0f), high};
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 position{0, 1};
    if (!m_Content)
        return position;
    const auto [low, high] = ScrollRange();
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        // Content that fits has no range to divide by, so it keeps the default: left and top.
        if (high[axis] > low[axis])
            position[axis] = (high - m_Content->anchoredPosition())[axis] / (high - low)[axis];
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    // A NaN stored as the position would spoil every later step that starts from it.
    if (!m_Content || !std::isfinite(position))
        return;
    const auto [low, high] = ScrollRange();
    MoveContent(axis, Lerp(high[axis], low[axis], position));
    // Otherwise a running fling would carry the content away from the position just set.
    m_Velocity[axis] = 0;
}

void ScrollRect::MoveContent(Axis axis, float position) {
    Vec2 both = m_Content->anchoredPosition();
    both[axis] = position;
    m_Content->setAnchoredPosition(both);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!m_Content || event.button != PointerButton::Primary)
        return;
    m_IsDragging = true;
    // Taken in the viewport's space, because the content's own space moves with the drag.
    m_DragStartPointer = ScreenSpace::ToLocal(viewport(), event.position);
    m_DragStartContent = m_Content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!m_IsDragging || !m_Content)
        return;
    // Reckoned from the start of the drag and not from the last event, so the stretch does not
    // build up and the content returns when the finger does.
    const Vec2 wanted = m_DragStartContent + ScreenSpace::ToLocal(viewport(), event.position) - m_DragStartPointer;
    const auto [low, high] = ScrollRange();
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        const float allowed = Clamp(wanted[axis], low[axis], high[axis]);
        if (Scrolls(axis))
            MoveContent(axis, allowed + Stretch(wanted[axis] - allowed, viewport().size()[axis]));
    }
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!m_Content)
        return;
    // A plain wheel also works a list that runs sideways.
    const Vec2 wheel = event.scrollDelta;
    // With only the horizontal axis on, both wheel directions feed x: a wheel y of -1 at a
    // sensitivity of 80 moves the content 80 to the left.
    const Vec2 step = Vec2(m_Vertical ? -wheel.x : wheel.y - wheel.x, -wheel.y) * m_ScrollSensitivity;
    const auto [low, high] = ScrollRange();
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        // Clamped without any stretch, so the wheel stops at the ends.
        if (Scrolls(axis))
            MoveContent(axis, Clamp(m_Content->anchoredPosition()[axis] + step[axis], low[axis], high[axis]));
    }
    StopMovement();
}

void ScrollRect::OnCreated() {
    if (!m_Content && gameObject().childCount() > 0)
        m_Content = gameObject().GetChild(0)->rectTransform();
    // Bars set through the fields in Describe are stored but not yet listened to; this subscribes
    // to them.
    for (const Axis axis : {AXIS_X, AXIS_Y})
        SetScrollbar(axis, ScrollbarOf(axis));
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    if (!m_Content || seconds <= 0)
        return;
    if (m_IsDragging && m_LastPosition) {
        const Vec2 fingerSpeed = (m_Content->anchoredPosition() - *m_LastPosition) / seconds;
        // Smoothed so that one uneven frame does not decide the fling. At 60 frames a second the
        // new speed weighs about 0.17; from 0.1 seconds on it replaces the old one.
        m_Velocity = Lerp(m_Velocity, fingerSpeed, Clamp01(seconds * SPEED_RESPONSE));
    }
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        if (Scrolls(axis) && !m_IsDragging)
            Coast(axis, seconds);
        // Comes after the movement, so the bar shows this frame's position.
        ShowOnScrollbar(axis);
    }
    const Vec2 position = m_Content->anchoredPosition();
    // An empty last position differs from any other, so the first pass raises the signal too. The
    // position is stored before listeners run, so a move made by one of them is reported in the
    // next frame.
    if (std::exchange(m_LastPosition, position) != position)
        onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::Coast(Axis axis, float seconds) {
    const auto [low, high] = ScrollRange();
    const float position = m_Content->anchoredPosition()[axis];
    const float allowed = Clamp(position, low[axis], high[axis]);
    float& speed = m_Velocity[axis];
    // Beyond an end the spring takes over; the fling below runs only inside the range or within
    // this small distance of it.
    if (std::abs(position - allowed) > RESTING_DISTANCE) {
        MoveContent(axis, SmoothDamp(position, allowed, speed, m_Elasticity, seconds));
        return;
    }
    // The power makes the slowing independent of the frame rate: at a rate of 0.135, a speed of
    // 1000 is 135 after one second, however many steps that took.
    speed *= std::pow(m_DecelerationRate, seconds);
    if (std::abs(speed) < RESTING_SPEED)
        speed = 0;
    // Not clamped, so a fling can run past the end and is sprung back from the next frame on.
    MoveContent(axis, position + speed * seconds);
}

void ScrollRect::ShowOnScrollbar(Axis axis) {
    const Handle<Scrollbar>& scrollbar = ScrollbarOf(axis);
    if (!scrollbar)
        return;
    const auto [low, high] = ScrollRange();
    const float view = viewport().size()[axis];
    // The handle shows the visible share: a view of 200 with a range of 300 gives 200 / 500 = 0.4,
    // and content that fits gives 1.
    scrollbar->setSize(view > 0 ? view / (view + high[axis] - low[axis]) : 1);
    // A notifying setter would come back through SetNormalizedPosition, which clears the velocity
    // and would end the fling.
    scrollbar->SetValueWithoutNotify(normalizedPosition()[axis]);
}

void ScrollRect::OnDisabled() {
    // A drag left open would keep LateUpdate from coasting once the component is enabled again.
    m_IsDragging = false;
    StopMovement();
}

} // namespace Engine
