/*
 * Runs the life of a carousel: PreWarm prepares it, enabling schedules a layout for the next
 * frame, Update moves it and disabling removes its cells. UpdatePosition takes in a position, then
 * renews the cells, the progress bar and the reported selection, in that order. The drag and
 * auto-scroll flags decide which movement step a frame takes and whether the state is Static or
 * Dynamic. The scroll position survives disabling, while the selection is forgotten on enabling so
 * that the first layout reports it again.
 */
#include "behaviour/carousel/CarouselScrollView.h"

#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/variables/VariableUtils.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/effects/PoolManager.h"
#include "runtime/ui/LongPressButton.h"

namespace QuilloTools {

static EnumNames NamesOf(CarouselScrollView::ScrollDirection) {
    using enum CarouselScrollView::ScrollDirection;
    return {{"Vertical", Vertical}, {"Horizontal", Horizontal}};
}

static EnumNames NamesOf(CarouselScrollView::MovementType) {
    using enum CarouselScrollView::MovementType;
    return {{"Loop", Loop}, {"Elastic", Elastic}, {"Clamped", Clamped}};
}

static EnumNames NamesOf(CarouselScrollView::SortType) {
    using enum CarouselScrollView::SortType;
    return {{"None", None},
            {"LeftToRight", LeftToRight},
            {"MiddleToSide", MiddleToSide},
            {"RightToLeft", RightToLeft},
            {"Custom", Custom}};
}

static EnumNames NamesOf(CarouselScrollView::SourceType) {
    using enum CarouselScrollView::SourceType;
    return {{"Prefabs", Prefabs}, {"Children", Children}};
}

void CarouselScrollView::Describe(TypeBuilder<CarouselScrollView>& type) {
    using Self = CarouselScrollView;
    type.Field("content", &Self::m_Content);
    type.Field("sourceType", &Self::m_SourceType);
    type.Field("cellPrefabs", &Self::m_CellPrefabs);
    // The content name cellCount feeds the number of items, not m_CellCount, which also counts
    // placeholders.
    type.Field("cellCount", &Self::m_ItemCount);
    type.Field("cellInterval", &Self::m_CellInterval);
    type.Field("cellPlaceholderPrefabs", &Self::m_CellPlaceholderPrefabs);
    type.Field("minCellCount", &Self::m_MinCellCount);
    type.Field("cellOffset", &Self::m_CellOffset);
    type.Field("startIndex", &Self::m_StartIndex);
    type.Field("disableAutoCache", &Self::m_DisableAutoCache);
    type.Field("viewPort", &Self::m_ViewPort);
    type.Field("animName", &Self::m_AnimName);
    type.Field("sortType", &Self::m_SortType);
    type.Field("highestPos", &Self::m_HighestPos);
    type.Field("processBar", &Self::processBar);
    type.Field("audioClip", &Self::m_AudioClip);
    type.Field("errorAudioClip", &Self::m_ErrorAudioClip);
    type.Field("dragDirection", &Self::m_DragDirection);
    type.Field("movementType", &Self::m_MovementType);
    type.Field("scrollSensitivity", &Self::m_ScrollSensitivity);
    type.Field("inertia", &Self::m_Inertia);
    type.Field("btnPrevious", &Self::btnPrevious);
    type.Field("btnNext", &Self::btnNext);
    type.Field("switchDuration", &Self::m_SwitchDuration);
    type.Field("longPressTriggerTime", &Self::m_LongPressTriggerTime);
    type.Field("borderMaxOffset", &Self::m_BorderMaxOffset);
    type.Field("disableButtonWhenReachBorder", &Self::m_DisableButtonWhenReachBorder);

    type.Property("velocity", &Self::velocity);
    type.Property("dragging", &Self::dragging);
    type.Property("currentScrollPosition", &Self::currentScrollPosition);
    type.Property("selectItemIndex", &Self::selectItemIndex);
    type.Method("ScrollTo", &Self::ScrollTo);
    type.Method("ScrollToNext", &Self::ScrollToNext);
    type.Method("ScrollToPrevious", &Self::ScrollToPrevious);
}

void CarouselScrollView::PreWarm(int slice) {
    if (slice == 0) {
        // Inactive children go in a slice of their own, ahead of the one that adopts children or
        // prepares templates.
        for (const Ref<GameObject>& child : m_Content->children()) {
            if (!child->activeSelf())
                child->Destroy();
        }
    } else if (slice == 1) {
        // The interval spreads the items over the animation. With 0.1 and an offset of 0.5, at
        // position 3, item 3 stands at 0.5 and item 5 at 0.7; with 0 they would all stand at 0.5.
        if (m_CellInterval <= 0)
            Log::Error("The carousel {} needs a cellInterval above 0", name());
        m_AnimNameHash = Animator::StringToHash(m_AnimName);
        m_DragMulFactor = CalculateDragMulFactor();
        if (m_SourceType == SourceType::Children)
            AdoptChildren();
        else
            PrepareTemplates();
    }
}

void CarouselScrollView::OnEnabled() {
    m_SelectItemIndex = -1;
    m_FinalSelectItemIndex = -1;
    m_Dragging = false;
    m_LongPressing = false;
    m_AutoScrolling = false;
    m_KeepAutoScrolling = false;
    m_Velocity = 0;
    // Reported, or what was locked while the carousel moved would stay locked after it was hidden in motion.
    SetState(State::Static);

    // A start index that is missing or negative leaves the carousel where it stood when it was
    // last disabled.
    if (const int start = m_StartIndex ? VariableUtils::GetResult<int>(m_StartIndex) : -1; start >= 0)
        m_CurrentScrollPosition = static_cast<float>(start);
    m_PrevScrollPosition = m_CurrentScrollPosition;
    HookButton(btnPrevious, -1);
    HookButton(btnNext, 1);
    m_FirstLayout = StartTask(LayOutNextFrame());
}

Task CarouselScrollView::LayOutNextFrame() {
    co_await WaitNextFrame();
    // Mutes the selection sound for this layout, which reports an item that nobody scrolled to.
    m_FirstInit = true;
    Guarded(name(), [this] { UpdatePosition(m_CurrentScrollPosition); });
    m_FirstInit = false;
}

void CarouselScrollView::Update() {
    // A button that is hidden or shut off while it is held reports no release.
    if (!m_HeldButton || !m_HeldButton->isHeld())
        EndHold();

    // A glide, or a button held past an end, takes precedence over a drag. Settle runs only when
    // none of these is going on.
    if (m_AutoScrolling || m_KeepAutoScrolling)
        Glide();
    else if (!m_Dragging)
        Settle();
    else if (m_Inertia)
        TrackDragVelocity();

    // Renewed after the movement step, so that during the step it still holds the position of an
    // earlier frame. A change too small to count is not stored and adds up until it does.
    if (!Approximately(m_CurrentScrollPosition, m_PrevScrollPosition))
        m_PrevScrollPosition = m_CurrentScrollPosition;
    // Comes last because the movement step may have started or ended a glide.
    SetState(isMoving() ? State::Dynamic : State::Static);
}

void CarouselScrollView::OnDisabled() {
    // A layout still waiting for its frame would otherwise build cells for a carousel that is
    // already hidden.
    m_FirstLayout.Stop();
    DestroyAllCell();
    UnhookButton(btnPrevious);
    UnhookButton(btnNext);
}

void CarouselScrollView::OnDestroyed() {
    if (PoolManager* pools = PoolManager::Peek()) {
        pools->DestroyFastPool(m_PoolPrefabs);
        pools->DestroyFastPool(m_PoolPlaceHoldPrefabs);
    }
}

void CarouselScrollView::UpdatePosition(float position) {
    const float previous = std::exchange(m_CurrentScrollPosition, position);
    const int index = NearestIndex();
    UpdateCells();
    ShowProgress();
    // Moving from 2 to 2.5 raises -0.5. Listeners find the cells and the progress bar already at
    // the new position.
    onUpdatePosition.Raise(previous - position);
    ReportSelection(index);
}

void CarouselScrollView::UpdateHighestPos() {
    switch (m_SortType) {
        case SortType::None:
            // Cell times lie within 0 to 1, so -1 matches none of them.
            m_HighestPos = -1;
            break;
        case SortType::LeftToRight:
            m_HighestPos = 0;
            break;
        case SortType::MiddleToSide:
            m_HighestPos = 0.5f;
            break;
        case SortType::RightToLeft:
            m_HighestPos = 1;
            break;
        case SortType::Custom:
            // Keeps the value that content gave as highestPos.
            break;
    }
}

int CarouselScrollView::GetLoopIndex(int index) const {
    if (m_CellCount <= 0)
        return -1;
    // The remainder keeps the sign of a negative index, hence the shift by one. With 5 items, -1
    // gives 0 + 4 = 4, -5 gives -4 + 4 = 0 and -6 gives 0 + 4 = 4.
    return index < 0 ? (index + 1) % m_CellCount + lastIndex() : index % m_CellCount;
}

float CarouselScrollView::GetLoopPosition(float position) const {
    if (m_CellCount <= 0)
        return -1;
    const auto count = static_cast<float>(m_CellCount);
    return position < 0 ? count - 1 + std::fmod(position + 1, count) : std::fmod(position, count);
}

int CarouselScrollView::NearestIndex() const {
    const int nearest = RoundToInt(m_CurrentScrollPosition);
    // Without a loop, a position past an end counts as the end item. The upper bound is applied
    // last, so an empty carousel gives -1 here as well.
    return loop() ? GetLoopIndex(nearest) : std::min(std::max(nearest, 0), lastIndex());
}

void CarouselScrollView::ShowProgress() const {
    if (!processBar)
        return;
    const float position = loop() ? GetLoopPosition(m_CurrentScrollPosition) : m_CurrentScrollPosition;
    // With 5 items, position 2 shows 2 / 4 = 0.5. A single item would divide by zero, so it shows
    // 0.
    processBar->setValue(lastIndex() > 0 ? position / static_cast<float>(lastIndex()) : 0);
}

// An empty carousel raises neither signal on its first layout, as its index of -1 equals the reset
// values.
void CarouselScrollView::ReportSelection(int index) {
    if (index != m_SelectItemIndex) {
        if (m_AudioClip && !m_FirstInit)
            AudioManager::instance().PlayOneShot(m_AudioClip);
        if (m_DisableButtonWhenReachBorder)
            ShowButtonsFor(index);
        onItemIndexChange.Raise(index);
        m_SelectItemIndex = index;
    }
    // The exchange is skipped while the carousel moves, so the last resting item is kept. Dragged
    // from 2 across 3 to 4, it still holds 2, and the next call at rest raises 4 once.
    if (!isMoving() && std::exchange(m_FinalSelectItemIndex, index) != index)
        onFinalItemIndexChange.Raise(index);
}

void CarouselScrollView::SetState(State state) {
    // The new state is stored before the raise, so listeners already read it from state().
    if (std::exchange(m_State, state) != state)
        OnStateChange.Raise(state);
}

} // namespace QuilloTools
