/*
 * Turns drags, requested scrolls and leftover speed into a scroll position counted in items, and
 * hands it to UpdatePosition. A drag works from the pointer and scroll positions saved when it
 * began. ScrollTo only records a target and a start time, and Glide then moves one step towards it
 * with each call. Settle starts such a scroll itself, either to carry on a fling or to return from
 * beyond an end. Dragging, gliding and settling share m_Velocity and m_AutoScrolling, so a change
 * to one affects the others.
 */
#include <cmath>
#include <utility>

#include "behaviour/carousel/CarouselScrollView.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenSpace.h"

namespace QuilloTools {
namespace {

/// In square pixels: a pointer that has moved less is an unsteady tap.
constexpr float LEAST_DRAG_SQUARED = 8;

// Zero counts as positive, so a direction taken from it is not lost.
float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// How far a pull past an end shows: less and less, the further it goes.
float RubberDelta(float overStretch, float size) {
    return Sign(overStretch) * (1 - 1 / (std::abs(overStretch) * 0.55f / size + 1)) * size - 0.05f * overStretch;
}

// The parameters are taken by value because the coroutine needs its own copies across the wait.
Task ScrollAndWait(Handle<CarouselScrollView> carousel, std::function<bool()> hasArrived, float position,
                   float duration, bool timeRelToDis) {
    carousel->ScrollTo(position, duration, timeRelToDis);
    co_await WaitUntil(hasArrived);
}

} // namespace

// A first move of (2, 1) has a square of 5 and is ignored, while (2, 2) reaches 8 and starts the
// drag. OnDrag does nothing until a drag has been accepted here.
void CarouselScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsInteractable() || m_LongPressing || event.button != PointerButton::Primary ||
        glm::dot(event.delta, event.delta) < LEAST_DRAG_SQUARED)
        return;
    m_PointerStartLocalPosition = ScreenSpace::ToLocal(*m_ViewPort, event.position);
    m_DragStartScrollPosition = m_CurrentScrollPosition;
    m_Dragging = true;
    m_AutoScrolling = false;
}

void CarouselScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Dragging || event.button != PointerButton::Primary)
        return;
    const Vec2 moved = ScreenSpace::ToLocal(*m_ViewPort, event.position) - m_PointerStartLocalPosition;
    // Dragging left or up raises the position. The travel is measured from the start of the drag,
    // so no error adds up between events.
    const float travel = m_DragDirection == ScrollDirection::Horizontal ? -moved.x : moved.y;
    float position = travel * m_DragMulFactor + m_DragStartScrollPosition;

    // The position is first clamped, then an elastic carousel gives back part of the excess. With
    // a sensitivity of 1 and a last index of 6, a pull to 7 has an offset of -1 and shows as about
    // 6.38.
    const float offset = CalculateOffset(position);
    position += offset;
    if (m_MovementType == MovementType::Elastic && !Approximately(offset, 0))
        position -= RubberDelta(offset, m_ScrollSensitivity + 1);
    UpdatePosition(position);
}

void CarouselScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Primary)
        m_Dragging = false;
}

// Scroll positions for one unit of pointer travel. With an m_CellOffset of 0.25 and a sensitivity
// of 1, a drag across the whole viewport moves 5 positions. A viewport without length gives 0
// instead of a division by zero.
float CarouselScrollView::CalculateDragMulFactor() const {
    const Vec2 size = m_ViewPort->size();
    const float length = m_DragDirection == ScrollDirection::Horizontal ? size.x : size.y;
    const float itemsAcross = m_CellOffset == 0 ? 1 : 1 / m_CellOffset + 1;
    return length == 0 ? 0 : m_ScrollSensitivity * itemsAcross / length;
}

// The correction that brings a position back into range: 0.5 for -0.5, and 0 inside the range or
// in a loop. An empty carousel has the range 0 to 0.
float CarouselScrollView::CalculateOffset(float position) const {
    return loop() ? 0 : Clamp(position, 0.0f, static_cast<float>(std::max(lastIndex(), 0))) - position;
}

// The direction comes from the start of the drag, and the velocity adds only its size. From 2 to
// 2.3 at speed 4 with a delta of 0.15 the reach is 2.9, which rounds up to 3; from 2 to 1.7 it is
// 1.1, which rounds down to 1.
int CarouselScrollView::CalculateTarget(float current, float velocity, float delta) const {
    const float direction = Sign(current - m_DragStartScrollPosition);
    const float reach = current + direction * std::abs(velocity) * delta;
    const int index = direction > 0 ? CeilToInt(reach) : FloorToInt(reach);
    return loop() ? index : Clamp(index, 0, lastIndex());
}

void CarouselScrollView::ScrollTo(float unLoopPosition, float duration, bool timeRelToDis) {
    if (!CanScroll())
        return;
    // Only moves shorter than one item are shortened: 0.3 of an item takes 0.3 of the duration.
    if (timeRelToDis)
        duration *= std::min(1.0f, std::abs(unLoopPosition - m_CurrentScrollPosition));
    m_AutoScrolling = true;
    m_AutoScrollDuration = duration;
    m_AutoScrollStartTime = Time::unscaledTime();
    m_DragStartScrollPosition = m_CurrentScrollPosition;
    m_AutoScrollPosition = unLoopPosition;
    if (loop()) {
        const auto count = static_cast<float>(m_CellCount);
        float way = GetLoopPosition(unLoopPosition) - GetLoopPosition(m_CurrentScrollPosition);
        // The shorter way round is taken. Among 10 cells a way of -9 becomes +1, so from 9 the
        // target is 10, which stays unwrapped to let the glide cross the seam without a jump.
        if (std::abs(way) > count * 0.5f)
            way = Sign(-way) * (count - std::abs(way));
        m_AutoScrollPosition = m_CurrentScrollPosition + way;
    }
}

// The wait also ends when a drag cancels the glide or the carousel turns inactive, so the end of
// the task does not prove arrival.
Task CarouselScrollView::PlayScrollTo(float unLoopPosition, float duration, bool timeRelToDis) {
    // The task may run on another object, and outlast this one.
    const auto hasArrived = [self = Handle(this)] { return !self || !self->m_AutoScrolling || !self->IsActive(); };
    return ScrollAndWait(this, hasArrived, unLoopPosition, duration, timeRelToDis);
}

void CarouselScrollView::ScrollBy(int step, float time) {
    const int index = m_SelectItemIndex + step;
    ScrollTo(static_cast<float>(loop() ? index : Clamp(index, 0, lastIndex())), time, true);
}

void CarouselScrollView::Glide() {
    // The spring stiffens as time passes, so that it really arrives.
    const auto elapsed = static_cast<float>(Time::unscaledTime() - m_AutoScrollStartTime);
    // A duration of 0.4 seconds gives 0.3 after 0.2 seconds and 0 after 0.8.
    const float smoothTime = std::max(0.0f, m_AutoScrollDuration - 0.5f * elapsed);
    const float position =
        SmoothDamp(m_CurrentScrollPosition, m_AutoScrollPosition, m_Velocity, smoothTime, Time::deltaTime());
    // The velocity is cleared on arrival, or Settle would take the rest of it for a fling and
    // scroll on.
    if (Approximately(position, m_AutoScrollPosition)) {
        m_AutoScrolling = false;
        m_Velocity = 0;
    }
    UpdatePosition(position);
}

void CarouselScrollView::Settle() {
    const float offset = CalculateOffset(m_CurrentScrollPosition);
    if (Approximately(offset, 0)) {
        if (m_Inertia && !Approximately(m_Velocity, 0)) {
            const int target = CalculateTarget(m_CurrentScrollPosition, m_Velocity, m_SwitchDuration * 0.5f);
            ScrollTo(static_cast<float>(target), m_SwitchDuration * 1.5f, true);
        }
    } else if (m_MovementType == MovementType::Elastic) {
        const int end = m_CurrentScrollPosition < 0 ? 0 : std::max(lastIndex(), 0);
        // The way back normally takes less time when it is under one item. A set
        // m_ShouldBorderAutoScroll asks for the full duration, once.
        ScrollTo(static_cast<float>(end), m_SwitchDuration, !std::exchange(m_ShouldBorderAutoScroll, false));
    }
}

void CarouselScrollView::TrackDragVelocity() {
    const float seconds = Time::unscaledDeltaTime();
    // A frame without time is skipped, as the speed could not be divided out. The longer the
    // frame, the more the new speed counts: a sixth at 60 frames a second, and all of it from 0.1
    // seconds on.
    if (seconds > 0)
        m_Velocity =
            Lerp(m_Velocity, (m_CurrentScrollPosition - m_PrevScrollPosition) / seconds, Clamp01(seconds * 10));
}

} // namespace QuilloTools
