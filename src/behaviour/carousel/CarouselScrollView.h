#pragma once

#include <map>

#include "behaviour/selectable/SerializedSimplySelectable.h"
#include "engine/core/Signal.h"
#include "engine/ui/events/PointerEvent.h"
#include "foundation/variables/IVariable.h"
#include "runtime/scenes/IPreWarm.h"

namespace Engine {
class AudioClip;
class Button;
class FastPool;
class Scrollbar;
} // namespace Engine

namespace QuilloTools {

class LongPressButton;

namespace Events {
class OnCarouselScrollViewCellUpdate;
}

/// A row or a column of items that an animation poses, where a layout would place them.
///
/// The scroll position is a real number in items. The cell of item i plays the state `animName`, held at the
/// normalised time (i - position) * cellInterval + cellOffset, and exists only while that lies within 0 to 1.
/// A carousel shows nothing until it has been pre-warmed. A frame after each enabling it reports where it stands.
class CarouselScrollView : public SerializedSimplySelectable, public IDragHandler, public IPreWarm {
public:
    using Cell = Events::OnCarouselScrollViewCellUpdate;

    enum class ScrollDirection { Vertical, Horizontal };
    enum class MovementType { Loop, Elastic, Clamped };
    enum class SortType { None = -1, LeftToRight, MiddleToSide, RightToLeft, Custom = 999 };
    enum class SourceType { Prefabs, Children };
    enum class State { Static, Dynamic };

    static void Describe(TypeBuilder<CarouselScrollView>& type);

    /// Glides to a position; a loop takes the shorter way round. With `timeRelToDis`, less than one item takes less
    /// time. Ignored during a drag and while the carousel is not interactable.
    void ScrollTo(float unLoopPosition, float duration, bool timeRelToDis);
    /// The same, ending when the carousel has arrived or is gone from the screen.
    Task PlayScrollTo(float unLoopPosition, float duration, bool timeRelToDis);
    void ScrollToNext(float time) { ScrollBy(1, time); }
    void ScrollToPrevious(float time) { ScrollBy(-1, time); }

    /// Lays the cells out for that position at once, and reports what changed.
    void UpdatePosition(float position);
    /// Sets the normalised time of the cell that is drawn on top from the sort type.
    void UpdateHighestPos();

    /// None when that item has no cell at present.
    Handle<Cell> GetCell(int loopDataIndex) const;
    /// Wrap into the items there are; -1 when there are none.
    int GetLoopIndex(int index) const;
    float GetLoopPosition(float position) const;

    /// Items a second.
    float velocity() const { return m_Velocity; }
    bool dragging() const { return m_Dragging; }
    /// Never wrapped, even in a loop.
    float currentScrollPosition() const { return m_CurrentScrollPosition; }
    /// The item nearest the position; -1 before the first layout.
    int selectItemIndex() const { return m_SelectItemIndex; }
    State state() const { return m_State; }
    bool loop() const { return m_MovementType == MovementType::Loop; }
    /// Seconds of one step.
    float switchDuration() const { return m_SwitchDuration; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void PreWarm(int slice) override;

    /// The step buttons are hooked each time the carousel is enabled. All three are optional.
    Handle<Button> btnPrevious;
    Handle<Button> btnNext;
    Handle<Scrollbar> processBar;

    /// Another item is the nearest. During the raise `selectItemIndex` is still the old one.
    Signal<int> onItemIndexChange;
    /// The carousel has come to rest on another item.
    Signal<int> onFinalItemIndexChange;
    /// Gives the previous position less the new one.
    Signal<float> onUpdatePosition;
    Signal<State> OnStateChange;

protected:
    void OnEnabled() override;
    void Update() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    struct LiveCell {
        Handle<Cell> cell;
        /// Where it goes back to; none for a cell that is only hidden.
        Ref<FastPool> pool;
    };

    int lastIndex() const { return m_CellCount - 1; }
    bool isMoving() const { return m_Dragging || m_AutoScrolling || m_KeepAutoScrolling; }

    Task LayOutNextFrame();
    int NearestIndex() const;
    void ShowProgress() const;
    void ReportSelection(int index);
    void SetState(State state);

    // CarouselScrollViewCells.cpp
    void AdoptChildren();
    void PrepareTemplates();
    void AddCell(int index, const Handle<GameObject>& object, Ref<FastPool> pool = nullptr);
    Handle<Cell> PackageCellGo(const Handle<GameObject>& object) const;
    Ref<FastPool> PoolFor(int index) const;
    void UpdateCells();
    void PlaceCells();
    void PlaceCell(int index, float time);
    void SortCells() const;
    void DestroyCell(int index);
    void DestroyAllCell();
    std::vector<int> LiveIndices() const;

    // CarouselScrollViewMovement.cpp
    bool CanScroll() const { return !m_Dragging && IsInteractable(); }
    void ScrollBy(int step, float time);
    /// How far the position must move to be within the ends.
    float CalculateOffset(float position) const;
    int CalculateTarget(float current, float velocity, float delta) const;
    float CalculateDragMulFactor() const;
    void Glide();
    void Settle();
    void TrackDragVelocity();

    // CarouselScrollViewButtons.cpp; a step is 1 for the next item and -1 for the previous.
    void HookButton(const Handle<Button>& button, int step);
    void UnhookButton(const Handle<Button>& button);
    void OnStepHeld(int step, bool isLong);
    void OnStepReleased(int step);
    void LeanPastEnd(int step);
    void EndHold();
    bool IsAtEnd(int step) const;
    void ShowButtonsFor(int index) const;

    Handle<GameObject> m_Content;
    SourceType m_SourceType = SourceType::Prefabs;
    Ref<IVariable> m_CellPrefabs;
    Ref<IVariable> m_ItemCount;
    float m_CellInterval = 0.1f;
    Ref<IVariable> m_CellPlaceholderPrefabs;
    Ref<IVariable> m_MinCellCount;
    float m_CellOffset = 0.5f;
    Ref<IVariable> m_StartIndex;
    bool m_DisableAutoCache = false;
    Handle<RectTransform> m_ViewPort;
    std::string m_AnimName;
    SortType m_SortType = SortType::None;
    float m_HighestPos = -1;
    Ref<AudioClip> m_AudioClip;
    Ref<AudioClip> m_ErrorAudioClip;
    ScrollDirection m_DragDirection = ScrollDirection::Horizontal;
    MovementType m_MovementType = MovementType::Elastic;
    float m_ScrollSensitivity = 1;
    bool m_Inertia = true;
    float m_SwitchDuration = 0.1f;
    float m_LongPressTriggerTime = 0.5f;
    float m_BorderMaxOffset = 0.1f;
    bool m_DisableButtonWhenReachBorder = false;

    int m_AnimNameHash = 0;
    int m_CellCount = 0; ///< Items and placeholders.
    std::map<int, LiveCell> m_Cells;
    Ref<FastPool> m_PoolPrefabs;
    Ref<FastPool> m_PoolPlaceHoldPrefabs;

    float m_CurrentScrollPosition = 0;
    float m_PrevScrollPosition = 0;
    float m_Velocity = 0;
    int m_SelectItemIndex = -1;
    int m_FinalSelectItemIndex = -1;
    State m_State = State::Static;
    TaskHandle m_FirstLayout;
    bool m_FirstInit = false;

    bool m_Dragging = false;
    Vec2 m_PointerStartLocalPosition{0};
    float m_DragStartScrollPosition = 0;
    float m_DragMulFactor = 0; ///< Items to a unit of the viewport.

    bool m_AutoScrolling = false;
    float m_AutoScrollDuration = 0;
    double m_AutoScrollStartTime = 0;
    float m_AutoScrollPosition = 0;

    Handle<LongPressButton> m_HeldButton;
    bool m_LongPressing = false;
    bool m_KeepAutoScrolling = false;      ///< A held button leans the carousel past an end.
    bool m_ShouldBorderAutoScroll = false; ///< The way back from a lean takes a whole step's time.
};

} // namespace QuilloTools
