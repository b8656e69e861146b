/*
 * Turns presses on the previous and next buttons into scrolling. A short press steps on release, a
 * long one steps while it is held, and a press at an end leans the carousel past it until EndHold
 * lets go. OnEnabled hooks the buttons and OnDisabled unhooks them, so listeners do not pile up.
 */
#include <utility>

#include "behaviour/carousel/CarouselScrollView.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/ui/LongPressButton.h"

namespace QuilloTools {

void CarouselScrollView::HookButton(const Handle<Button>& button, int step) {
    if (!button)
        return;
    const Handle<LongPressButton> press = GameUtils::GetOrAddComponent<LongPressButton>(*button);
    press->longPressIncludePointerDown = false;
    press->delta = m_LongPressTriggerTime;
    press->onPress.Add(this, [this, press, step](bool isLong) {
        // Set before the step is handled, because Update ends the hold in any frame that finds no
        // held button.
        m_HeldButton = press;
        OnStepHeld(step, isLong);
    });
    press->onPressUp.Add(this, [this, step] { OnStepReleased(step); });
}

void CarouselScrollView::UnhookButton(const Handle<Button>& button) {
    if (!button)
        return;
    if (const Handle<LongPressButton> press = button->gameObject().GetComponent<LongPressButton>()) {
        press->onPress.RemoveAllOf(this);
        press->onPressUp.RemoveAllOf(this);
    }
}

void CarouselScrollView::OnStepHeld(int step, bool isLong) {
    if (!isLong) {
        if (!m_LongPressing && IsAtEnd(step))
            LeanPastEnd(step);
    } else if (!m_Dragging && !m_KeepAutoScrolling) {
        m_LongPressing = true;
        ScrollBy(step, m_SwitchDuration);
    }
}

void CarouselScrollView::OnStepReleased(int step) {
    // Read before EndHold clears it. A long press has already stepped, so its release must not add
    // another.
    const bool wasLong = m_LongPressing;
    EndHold();
    if (!wasLong && !IsAtEnd(step))
        ScrollBy(step, m_SwitchDuration);
}

void CarouselScrollView::LeanPastEnd(int step) {
    // Without a new goal, the lean would head for that of the last scroll.
    if (!CanScroll())
        return;
    // The error sound plays only as the lean begins, not on further calls during the same hold.
    if (!std::exchange(m_KeepAutoScrolling, true) && m_ErrorAudioClip)
        AudioManager::instance().PlayOneShot(m_ErrorAudioClip);
    // With 5 items and an offset of 0.1, the goal is 4.1 past the last item and -0.1 before the
    // first.
    const float lean = static_cast<float>(step) * m_BorderMaxOffset;
    ScrollTo(static_cast<float>(m_SelectItemIndex) + lean, m_SwitchDuration, false);
}

void CarouselScrollView::EndHold() {
    m_HeldButton = nullptr;
    m_LongPressing = false;
    // Update calls this in every frame without a held button; the exchange lets the rest run once
    // for each lean.
    if (std::exchange(m_KeepAutoScrolling, false)) {
        m_AutoScrolling = false;
        m_ShouldBorderAutoScroll = true;
        m_Velocity = 0;
        // Released on the way to the end, it has no overhang to spring back from, and must still get there.
        if (Approximately(CalculateOffset(m_CurrentScrollPosition), 0))
            ScrollTo(static_cast<float>(m_SelectItemIndex), m_SwitchDuration, true);
    }
}

bool CarouselScrollView::IsAtEnd(int step) const {
    // The selection is the nearest item, so with 5 items position 3.7 already counts as the end.
    return !loop() && m_SelectItemIndex == (step > 0 ? lastIndex() : 0);
}

// Takes the index as an argument because ReportSelection calls this before storing it. A single
// item is both first and last, which hides both buttons.
void CarouselScrollView::ShowButtonsFor(int index) const {
    if (btnPrevious)
        btnPrevious->gameObject().SetActive(index != 0);
    if (btnNext)
        btnNext->gameObject().SetActive(index != lastIndex());
}

} // namespace QuilloTools
