#pragma once

#include <array>
#include <vector>

#include "charts/timeline/GTrigger.h"
#include "engine/input/Touch.h"

namespace GameLogic {

/// Samples the battle's touches once a fixed step, remembers on which side of the screen they lie, and relays each to
/// its listeners as a numbered trigger.
class TouchScript : public Object {
public:
    /// Registers the three touch triggers.
    void OnStart();
    /// One sample. It fires triggers only in game, and only in the first fixed step of a frame.
    void TouchEventPhase();

    /// A listener's own id is fired for every touch, with the touch trigger's id as the argument.
    void AddCustomEvent(const Ref<EventTrigger>& listener);
    void RemoveCustomEvent(const Ref<EventTrigger>& listener);
    void ClearCustomEvent() { m_CustomEvent.clear(); }

    /// These forget the touches recorded; the last two also clear the judge's flags of that phase.
    void Reset();
    void ResetBeganTouch();
    void ResetEndTouch();

    /// Whether a recorded touch of that phase lies on the air side, or on the ground side.
    bool IsJumpTouch(TouchPhase phase) const;
    bool IsPunchTouch(TouchPhase phase) const;

    /// The music time of the last touch sampled, at which the judge takes it.
    float tickTime = -1;

private:
    static constexpr std::size_t MOST_TOUCHES = 5;
    /// The deciding coordinate of each touch, by its place in the touch list; 0 is none.
    using Row = std::array<float, MOST_TOUCHES>;

    static std::size_t RowIndex(TouchPhase phase);

    bool BeginSample();
    void Record(const Touch& touch, std::size_t place);
    void TouchTrigger(unsigned triggerId);
    bool HasTouchInHalf(TouchPhase phase, bool isLowHalf) const;

    /// Began, moved and ended for the left/right layout, then the same for the other.
    std::array<Row, 6> m_Touchs{};
    int m_FrameCount = -1;
    std::vector<Ref<EventTrigger>> m_CustomEvent;
};

} // namespace GameLogic
