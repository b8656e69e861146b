/*
 * Moves the content of a built list and, in align mode, reacts to its movement. The one measure of
 * place is the content's local coordinate along the list's axis, which falls as the index rises.
 * Changes of the ScrollRect's value lead to reporting, snapping and scaling, while paging and
 * scrolling to an index tween or set the coordinate directly. All of it needs the content and the
 * step size that Build sets.
 */
#include <utility>

#include "behaviour/scrolling/ScrollView.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/ScrollRect.h"
#include "foundation/utils/DOTweenUtils.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/ui/UIManager.h"

namespace QuilloTools::Actions {

// This relies on the handler from Listen having started the tween by the time Raise returns.
Tween ScrollView::ScrollToIdx(int i, float time) {
    onScrollTo.Raise(i, time);
    return m_ToTwner;
}

void ScrollView::OnValueChanged(Vec2 value) {
    onValueChanged.Raise(value);
    if (!m_IsAlign)
        return;
    ReportIndex();
    SnapWhenSlow();
    ScaleItems();
}

void ScrollView::ReportIndex() {
    // The inverse of ScrollTo. Five items of 100 with a padding of 100 at each end make a length
    // of 700: at coordinate 0 this is 300 / 100 - 1 = 2, and at 200 it is 0. In the leading
    // padding it is -1, which is stored but not raised.
    const int middle = RoundToInt((length() * 0.5f - coordinate() - m_SingleSize * 0.5f) / m_SingleSize) - 1;
    if (std::exchange(index, middle) != middle && middle >= 0)
        onIndexChanged.Raise(middle);
}

void ScrollView::SnapWhenSlow() {
    const float speed = glm::length(scrollRect->velocity());
    // Beyond the items the content is left to the elastic pull of the ScrollRect.
    const bool isInside = std::abs(coordinate()) <= std::abs(length() - padding()) * 0.5f;
    if (speed <= 0 || speed >= speedThreshold || m_IsDragging || !isInside)
        return;
    scrollRect->StopMovement();
    // After the snap, slow movement is still stopped, but no new snap starts until a drag begins
    // or ends.
    if (std::exchange(m_HasSnapped, true))
        return;
    m_ScrollTwner = MoveContent(Stop(0) + m_MidPosition, moveBackTime).SetEase(stopCurve);
    // Any speed left in the ScrollRect would pull against the tween.
    m_ScrollTwner.OnUpdate([list = scrollRect] { list->StopMovement(); });
}

void ScrollView::ScaleItems() const {
    const float canvasScale = UIManager::instance().scale();
    const Vec3 canvasMiddle = UIManager::instance().rectTransform()->position();
    for (const Handle<GameObject>& item : m_Children) {
        if (!item)
            continue;
        // World distance is divided by the canvas scale, to be in the same units as m_MidPosition
        // and m_ScaleRange.
        const float place = (item->transform().position() - canvasMiddle)[axis()] / canvasScale;
        // It is 1 in the middle and 0 at the range. With a range of 200, an item 50 away gets
        // 0.75, and rates of 0.8 and 1.2 then give a scale of 1.1.
        const float nearness = InverseLerp(m_ScaleRange, 0, std::abs(place - m_MidPosition));
        item->transform().setLocalScale(Vec3(Lerp(m_ScaleRate.x, m_ScaleRate.y, nearness)));
    }
}

void ScrollView::SetDragging(bool isDragging) {
    if (!m_IsAlign)
        return;
    m_IsDragging = isDragging;
    m_HasSnapped = false;
    m_ScrollTwner.Kill();
}

void ScrollView::Page(bool isRightBottom) {
    if (m_AudioClip)
        AudioManager::instance().PlayOneShot(m_AudioClip);
    // With steps of 100 and an even count, paging right from 70 goes to -50, and the 120 units
    // take 0.1 seconds.
    const float target = Stop(isRightBottom ? -1 : 1);
    m_PageTwner.Kill();
    m_PageTwner = MoveContent(target, std::abs(target - coordinate()) / moveSpeed);
}

void ScrollView::ScrollTo(int i, float time) {
    m_ToTwner.Kill();
    const float target = length() * 0.5f - m_SingleSize * 1.5f - static_cast<float>(i) * m_SingleSize;
    if (time != 0)
        m_ToTwner = MoveContent(target, time);
    else
        setCoordinate(target);
    // The change is also raised by hand, about two frames later, so that the index and scales
    // follow a jump. The handle lets the delay outlast the list.
    const auto report = [list = scrollRect] {
        if (list)
            list->onValueChanged.Raise(list->normalizedPosition());
    };
    DOTweenUtils::Delay(report, 2 * Time::deltaTime());
}

Tween ScrollView::MoveContent(float coordinate, float time) const {
    const auto get = [self = Share(this)] { return self->coordinate(); };
    const auto set = [self = Share(this)](float value) { self->setCoordinate(value); };
    // A caller may replace the curve, as the snap does.
    return Tween::To(m_Layout, get, set, coordinate, time).SetEase(moveCurve);
}

float ScrollView::Stop(float steps) const {
    // At coordinate 70 with steps of 100 and an m_Extra of 50, 1.2 rounds to 1 and the nearest
    // resting place is 50.
    return (RoundHalfEven((coordinate() + m_Extra) / m_SingleSize) + steps) * m_SingleSize - m_Extra;
}

float ScrollView::coordinate() const {
    return m_Layout->transform().localPosition()[axis()];
}

void ScrollView::setCoordinate(float coordinate) const {
    Vec3 position = m_Layout->transform().localPosition();
    position[axis()] = coordinate;
    m_Layout->transform().setLocalPosition(position);
}

// Read from the content each time, because a fitter can change its size after MakeContent.
float ScrollView::length() const {
    return m_Layout->rectTransform()->size()[axis()];
}

} // namespace QuilloTools::Actions
