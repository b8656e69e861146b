#include "battle/judge/JudgeIndex.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"

namespace GameLogic {

namespace {

constexpr int MILLISECONDS = JudgeIndex::LAST_MILLISECOND + 1;

/// The body nodes of a long press have this window on each side, whatever their kind says.
constexpr int BODY_WINDOW = 50;

/// Truncates. Times far beyond any song are cut short, so that sums of them fit an int.
int ToMilliseconds(Decimal seconds) {
    constexpr Decimal limit = 100'000;
    return (std::clamp(seconds, -limit, limit) * 1000).ToInt();
}

/// Where a note's window lies: its own millisecond, and how many more there are on each side.
struct Window {
    explicit Window(const MusicData& md)
        : hit(ToMilliseconds(md.tick)),
          early(ToMilliseconds(md.noteData.left_perfect_range + md.noteData.left_great_range)),
          late(md.isLongPressEnd ? 0 : ToMilliseconds(md.noteData.right_perfect_range + md.noteData.right_great_range)),
          earlyPerfect(ToMilliseconds(md.noteData.left_perfect_range)),
          latePerfect(ToMilliseconds(md.noteData.right_perfect_range)) {}

    int hit;
    int early;
    int late;
    int earlyPerfect;
    int latePerfect;
};

} // namespace

/// Goes over the notes twice: in chart order to count each millisecond's slots, then in slot order to file them. That
/// way nothing is grown, and no millisecond needs sorting.
class JudgeIndex::Builder {
public:
    explicit Builder(JudgeIndex& index) : m_Index(index) {}

    void Build() {
        std::vector<const MusicData*> notes;
        for (const MusicData& md : m_Index.m_Notes) {
            if (md.noteData.type != GameGlobal::NODE_TYPE_NONE)
                notes.push_back(&md);
        }

        m_Index.m_Starts.assign(MILLISECONDS + 1, 0);
        for (const MusicData* md : notes)
            AddNote(*md);

        std::partial_sum(m_Index.m_Starts.begin(), m_Index.m_Starts.end(), m_Index.m_Starts.begin());
        m_Index.m_Slots.resize(m_Index.m_Starts.back());
        m_NextFree = m_Index.m_Starts;
        std::ranges::stable_sort(notes, [](const MusicData* a, const MusicData* b) {
            return a->isAir() != b->isAir() ? a->isAir() : a->tick < b->tick;
        });
        for (const MusicData* md : notes)
            AddNote(*md);
    }

private:
    static constexpr std::int16_t NOBODY = -1;

    bool isCounting() const { return m_NextFree.empty(); }

    /// Visits the offsets from `hit` that lie inside the index, with the millisecond of each.
    template <class Visit>
    static void ForEachOffset(int hit, int first, int last, Visit visit) {
        const int end = std::min(last, LAST_MILLISECOND - hit);
        for (int offset = std::max(first, -hit); offset <= end; ++offset)
            visit(offset, hit + offset);
    }

    void AddNote(const MusicData& md) {
        const TimeNodeOrder blank{
            .md = &md, .idx = md.objId, .isAir = md.isAir(), .enableJump = md.noteData.pathway == 0};
        const Window window(md);
        if (md.isLongPressing) {
            AddBody(blank, window.hit);
            return;
        }
        AddWindow(blank, window);
        if (md.isMul())
            AddHold(blank, window);
    }

    void AddWindow(TimeNodeOrder slot, const Window& window) {
        slot.isLongPressStart = slot.md->isLongPressStart();
        slot.isLongPressEnd = slot.md->isLongPressEnd;
        slot.isMulStart = slot.md->isMul();
        ForEachOffset(window.hit, -window.early, window.late, [&](int offset, int millisecond) {
            const bool isPerfect = -window.earlyPerfect <= offset && offset <= window.latePerfect;
            slot.result = isPerfect ? JudgeResult::Perfect : JudgeResult::Great;
            slot.isFirst = offset < 0 && offset == -window.early;
            slot.isPerfectNode = offset == 0;
            slot.isRight = offset > 0;
            slot.isLast = offset == window.late;
            AddTimeNodeOrder(millisecond, slot);
        });
    }

    /// A multi-hit note takes taps from the opening of its window to the end of its length.
    void AddHold(TimeNodeOrder slot, const Window& window) {
        const int length = ToMilliseconds(slot.md->configData.length);
        slot.isMuling = true;
        slot.result = JudgeResult::Perfect;
        ForEachOffset(window.hit, -window.early, length, [&](int offset, int millisecond) {
            slot.isRight = offset >= 0;
            slot.isLast = offset == length;
            AddTimeNodeOrder(millisecond, slot);
        });
    }

    /// A body node's late side stops short of the window of the press's end.
    void AddBody(TimeNodeOrder slot, int hit) {
        const int late = std::clamp(slot.md->endIndex - hit - 1, -1, BODY_WINDOW);
        slot.isLongPressing = true;
        slot.result = JudgeResult::Great;
        ForEachOffset(hit, -BODY_WINDOW, late, [&](int offset, int millisecond) {
            slot.isPerfectNode = offset == 0;
            slot.isRight = offset >= 0;
            slot.isLast = offset == BODY_WINDOW;
            AddLongPressingTimeNodeOrder(millisecond, slot);
        });
    }

    void AddTimeNodeOrder(int millisecond, const TimeNodeOrder& slot) {
        if (!isCounting()) {
            m_Index.m_Slots[m_NextFree[millisecond]++] = slot;
            return;
        }
        ++m_Index.m_Starts[millisecond + 1];
        std::int16_t& first = m_FirstOnLane[millisecond][slot.isAir];
        if (first == NOBODY)
            first = slot.idx;
    }

    /// A body node only gets the milliseconds of its lane that no note before it in the chart has.
    void AddLongPressingTimeNodeOrder(int millisecond, const TimeNodeOrder& slot) {
        const std::int16_t first = m_FirstOnLane[millisecond][slot.isAir];
        if (first == NOBODY || first == slot.idx)
            AddTimeNodeOrder(millisecond, slot);
    }

    using LanePair = std::array<std::int16_t, 2>;

    JudgeIndex& m_Index;
    /// For each millisecond, the first note in chart order that covers it on the ground and in the air.
    std::vector<LanePair> m_FirstOnLane{MILLISECONDS, LanePair{NOBODY, NOBODY}};
    /// Where each millisecond's next slot goes; empty while counting.
    std::vector<std::uint32_t> m_NextFree;
};

JudgeIndex::JudgeIndex() = default;
JudgeIndex::JudgeIndex(JudgeIndex&&) noexcept = default;
JudgeIndex& JudgeIndex::operator=(JudgeIndex&&) noexcept = default;
JudgeIndex::~JudgeIndex() = default;

JudgeIndex::JudgeIndex(std::vector<MusicData> notes) : m_Notes(std::move(notes)) {
    Builder(*this).Build();
}

JudgeIndex::Slots JudgeIndex::Between(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, LAST_MILLISECOND);
    if (m_Slots.empty() || first > last)
        return {};
    return Slots(m_Slots).subspan(m_Starts[first], m_Starts[last + 1] - m_Starts[first]);
}

} // namespace GameLogic
