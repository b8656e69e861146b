/*
 * Plays waiting events into the touch list one look at a time. `Advance` first ages the touches of
 * the last look, then hands events from the front of the queue to `TryApply` until one is stamped
 * too late or is refused. A refused event stays in front and holds back those behind it, other
 * fingers' too, which keeps the order.
 */
#include "engine/input/TouchQueue.h"

#include <algorithm>

namespace Engine {

using Kind = TouchEvent::Kind;

std::optional<Milliseconds> TouchQueue::nextPressStamp() const {
    for (const TouchEvent& event : m_Waiting) {
        if (event.kind != Kind::Move)
            return event.stamp;
    }
    return std::nullopt;
}

bool TouchQueue::Advance(Milliseconds moment) {
    // Ended touches go first, so that a new press with the same id can begin in this look.
    bool isChanged = std::erase_if(m_Touches, [](const Touch& touch) { return touch.isOver(); }) > 0;
    m_NewlyHeld.clear();
    for (Touch& touch : m_Touches) {
        if (touch.phase == TouchPhase::Began) {
            m_NewlyHeld.push_back(touch.fingerId);
            isChanged = true;
        }
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
    while (!m_Waiting.empty() && m_Waiting.front().stamp <= moment && TryApply(m_Waiting.front())) {
        m_Waiting.pop_front();
        isChanged = true;
    }
    return isChanged;
}

bool TouchQueue::TryApply(const TouchEvent& event) {
    const auto touch = std::ranges::find(m_Touches, event.fingerId, &Touch::fingerId);
    if (touch == m_Touches.end()) {
        if (event.kind == Kind::Down)
            m_Touches.push_back({event.fingerId, TouchPhase::Began, event.position, {0, 0}, event.fingerId < 0});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->isOver())
        return false;

    if (event.kind == Kind::Up || event.kind == Kind::Cancel) {
        // A tap that goes down and up between two looks shows as Began, then Stationary, since
        // `m_NewlyHeld` refuses the release once, then Ended.
        if (touch->phase == TouchPhase::Moved || std::ranges::count(m_NewlyHeld, event.fingerId) > 0)
            return false;
        touch->phase = event.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
    }
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    return true;
}

} // namespace Engine
