/*
 * Walks the notes once in tick order and simulates where the auto-played character is. The planner
 * carries two facts from note to note: whether the character is on the ground, and when it last
 * jumped. Each new jump is measured against the last one, and a suitable gap adds a down-hit time
 * to the result.
 */
#include "charts/timeline/DownHitTimes.h"

#include <algorithm>

#include "foundation/utils/MathUtils.h"

namespace GameLogic {
namespace {

using Notes = std::span<const MusicData* const>;

float RoundedTime(const MusicData& note) {
    return MathUtils::Round(note.tick.ToFloat(), 2);
}

/// Whether one of the `later` notes comes within twenty slots of a block at `blockTime`.
bool IsFollowed(float blockTime, Notes later) {
    constexpr int slotCount = 20;
    constexpr float reach = 0.19999999f;
    constexpr float surelyTooLate = 0.25f;
    for (const MusicData* note : later) {
        const float time = note->tick.ToFloat();
        // The notes are in tick order, so the first one out of reach ends the search. The limit
        // for most notes lies beyond the twentieth slot, which leaves the exact decision to the
        // slot comparison below.
        if (time > blockTime + (note->isBlock() && note->isAir() ? reach : surelyTooLate))
            return false;
        for (int slot = 1; slot <= slotCount; ++slot) {
            if (RoundedTime(*note) == blockTime + static_cast<float>(slot) * 0.01f)
                return true;
        }
    }
    return false;
}

/// Follows the character through the chart.
class DownHitPlanner {
public:
    // An air block is passed on the ground, and the last jump time stays as it was.
    void VisitAir(const MusicData& note, const MusicData* previous) {
        if (note.isBlock()) {
            m_IsOnGround = true;
            return;
        }
        // The predecessor comes from the full sorted list, so half of a pair counts here although
        // the walk itself skips it.
        const bool comesFromAir = !previous || previous->objId == 0 || previous->isAir() || previous->isBlock();
        Jump(note, note.isItem() && comesFromAir);
    }

    // A closely followed block leaves the character in the air without recording a new jump.
    // Otherwise it is jumped, and only a character already in the air may need to come down first.
    void VisitGround(const MusicData& note, Notes later) {
        if (!note.isBlock())
            m_IsOnGround = true;
        else if (IsFollowed(RoundedTime(note), later))
            m_IsOnGround = false;
        else
            Jump(note, !m_IsOnGround);
    }

    std::vector<float> times;

private:
    void Jump(const MusicData& note, bool mayNeedDownHit) {
        constexpr float downHitLead = 0.056f;
        const float time = note.tick.ToFloat();
        const float airTime = time - m_LastJumpTime;
        // Jumps at 10.00 and 10.40 are 0.40 apart, so the down hit is filed at 10.344, rounded to
        // 10.34.
        if (mayNeedDownHit && airTime > 0.3f && airTime < 0.5f)
            times.push_back(MathUtils::Round(time - downHitLead, 2));
        m_LastJumpTime = time;
        m_IsOnGround = false;
    }

    bool m_IsOnGround = true;
    float m_LastJumpTime = 0;
};

} // namespace

std::vector<float> PlanDownHits(std::span<const MusicData> notes) {
    std::vector<const MusicData*> byTick;
    for (const MusicData& note : notes)
        byTick.push_back(&note);
    // Stable, so notes with equal ticks keep their list order.
    std::ranges::stable_sort(byTick, std::less(), &MusicData::tick);

    DownHitPlanner planner;
    for (std::size_t i = 0; i < byTick.size(); ++i) {
        const MusicData& note = *byTick[i];
        // Passes over both halves of a pair, and over an empty record such as the placeholder,
        // whose index is 0.
        if (note.doubleIdx >= 0)
            continue;
        if (note.isAir())
            planner.VisitAir(note, i > 0 ? byTick[i - 1] : nullptr);
        else
            planner.VisitGround(note, Notes(byTick).subspan(i + 1));
    }
    return std::move(planner.times);
}

} // namespace GameLogic
