#pragma once

#include <cstdint>

#include "foundation/Framework.h"

namespace GameLogic {

/// How a note was judged. The order matters: the worse of two hits is the smaller.
enum class JudgeResult : std::uint8_t {
    None, ///< Not judged yet.
    Miss,
    Cool, ///< Counts as a hit; no rule gives it.
    Great,
    Perfect,
    JumpOver, ///< Counts as a hit without combo; no rule gives it.
    Fever,    ///< Shown in place of a hit's result during a fever; never stored.
};

constexpr bool IsJudged(JudgeResult result) {
    return result != JudgeResult::None;
}

constexpr bool IsHit(JudgeResult result) {
    return result >= JudgeResult::Cool;
}

/// The gesture behind a result. The judge hands it on to the attack display unread.
enum class TouchAction : std::uint8_t { None = 0, SinglePress = 1, LongPress = 2, SlideUp = 4, SlideDown = 5 };

} // namespace GameLogic
