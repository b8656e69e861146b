#pragma once

#include <cstdint>

#include "battle/JudgeResult.h"

namespace GameLogic {

struct MusicData;

/// A judge slot: one note at one millisecond of its window. A chart has about half a million, so it is kept small.
struct TimeNodeOrder {
    bool isLongPressType() const { return isLongPressStart || isLongPressing || isLongPressEnd; }
    bool isMulType() const { return isMulStart || isMuling; }

    /// The note as it was when the index was built. Never null; valid as long as the index.
    const MusicData* md = nullptr;
    /// The note's place in the chart.
    std::int16_t idx = 0;
    /// What a press at this millisecond earns: Perfect or Great.
    JudgeResult result = JudgeResult::None;

    bool isAir : 1 = false;
    bool enableJump : 1 = false;
    bool isLongPressStart : 1 = false;
    bool isLongPressing : 1 = false;
    bool isLongPressEnd : 1 = false;
    bool isMulStart : 1 = false;    ///< In the ordinary window of a multi-hit note.
    bool isMuling : 1 = false;      ///< A hold slot: in the stretch where a multi-hit note takes repeated taps.
    bool isFirst : 1 = false;       ///< The first millisecond of the window.
    bool isPerfectNode : 1 = false; ///< The note's own millisecond.
    bool isRight : 1 = false;       ///< On the late side.
    bool isLast : 1 = false;        ///< The last millisecond of the window.
    bool isConsumed : 1 = false;    ///< A press has taken this slot.
};

} // namespace GameLogic
