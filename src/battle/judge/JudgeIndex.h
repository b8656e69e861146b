#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/judge/TimeNodeOrder.h"

namespace GameLogic {

/// Tells in constant time which notes a press can strike at any millisecond of the song, and with what result.
///
/// The slots lie in one array, by millisecond; within a millisecond air comes before ground, and then the earlier note
/// before the later. Only their `isConsumed` changes after the build.
class JudgeIndex {
public:
    using Slots = std::span<TimeNodeOrder>;

    /// The step timer stops after 241 s, so nothing later can be struck.
    static constexpr int LAST_MILLISECOND = 241'000;

    JudgeIndex();
    explicit JudgeIndex(std::vector<MusicData> notes);
    JudgeIndex(JudgeIndex&&) noexcept;
    JudgeIndex& operator=(JudgeIndex&&) noexcept;
    ~JudgeIndex();

    /// Empty where no window covers that time.
    Slots At(int millisecond) { return Between(millisecond, millisecond); }
    /// Both ends included.
    Slots Between(int first, int last);

    /// The note of the very last slot; -1 when there are no slots.
    int lastNoteIndex() const { return m_Slots.empty() ? -1 : m_Slots.back().idx; }

private:
    class Builder;

    std::vector<MusicData> m_Notes;
    std::vector<TimeNodeOrder> m_Slots;
    /// Millisecond m owns the slots from m_Starts[m] up to m_Starts[m + 1].
    std::vector<std::uint32_t> m_Starts;
};

} // namespace GameLogic
