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

/// Goes over the notes in chart order to learn which note comes first at each millisecond of each lane, then over the
/// milliseconds in order, writing each one's slots straight after the last. The slots of a long chart far outgrow the
/// caches, and written in order each of them is touched once.
class JudgeIndex::Builder {
public:
    explicit Builder(JudgeIndex& index) : m_Index(index) {}

    void Build() {
        std::vector<const MusicData*> notes;
        for (const MusicData& md : m_Index.m_Notes) {
            if (md.noteData.type != GameGlobal::NODE_TYPE_NONE)
                notes.push_back(&md);
        }
        std::size_t slotCount = 0;
        for (const MusicData* md : notes)
            slotCount += Claim(*md);

        std::ranges::stable_sort(notes, [](const MusicData* a, const MusicData* b) {
            return a->isAir() != b->isAir() ? a->isAir() : a->tick < b->tick;
        });
        for (const MusicData* md : notes)
            AddStretches(*md);
        m_Index.m_Slots.reserve(slotCount);
        Sweep();
    }

private:
    static constexpr std::int16_t NOBODY = -1;

    enum class Part : std::uint8_t { Window, Hold, Body };

    /// The milliseconds where one note has slots of one kind.
    struct Stretch {
        TimeNodeOrder blank;
        Window window;
        int holdLength;
        Part part;
        int first;
        int last;
    };

    /// Both ends included; empty where the offsets fall outside the index.
    static std::pair<int, int> Clip(int hit, int first, int last) {
        return {hit + std::max(first, -hit), hit + std::min(last, LAST_MILLISECOND - hit)};
    }

    static int HoldLength(const MusicData& md) { return ToMilliseconds(md.configData.length); }

    /// The late end of a body node, which stops short of the window of the press's end.
    static int BodyLate(const MusicData& md, int hit) { return std::clamp(md.endIndex - hit - 1, -1, BODY_WINDOW); }

    /// Marks the milliseconds where the note is the first of its lane, and tells how many slots it may get.
    std::size_t Claim(const MusicData& md) {
        const Window window(md);
        if (md.isLongPressing)
            return Claim(Clip(window.hit, -BODY_WINDOW, BodyLate(md, window.hit)), md);
        std::size_t count = Claim(Clip(window.hit, -window.early, window.late), md);
        if (md.isMul())
            count += Claim(Clip(window.hit, -window.early, HoldLength(md)), md);
        return count;
    }

    std::size_t Claim(std::pair<int, int> stretch, const MusicData& md) {
        for (int millisecond = stretch.first; millisecond <= stretch.second; ++millisecond) {
            std::int16_t& first = m_FirstOnLane[millisecond][md.isAir()];
            if (first == NOBODY)
                first = md.objId;
        }
        return static_cast<std::size_t>(std::max(stretch.second - stretch.first + 1, 0));
    }

    /// A body node only gets the milliseconds of its lane that no note before it in the chart has.
    bool isFree(int millisecond, const TimeNodeOrder& slot) const {
        const std::int16_t first = m_FirstOnLane[millisecond][slot.isAir];
        return first == slot.idx;
    }

    void AddStretches(const MusicData& md) {
        TimeNodeOrder blank{.md = &md, .idx = md.objId, .isAir = md.isAir(), .enableJump = md.noteData.pathway == 0};
        const Window window(md);
        if (md.isLongPressing) {
            blank.isLongPressing = true;
            blank.result = JudgeResult::Great;
            AddStretch(blank, window, Part::Body, Clip(window.hit, -BODY_WINDOW, BodyLate(md, window.hit)));
            return;
        }
        TimeNodeOrder windowBlank = blank;
        windowBlank.isLongPressStart = md.isLongPressStart();
        windowBlank.isLongPressEnd = md.isLongPressEnd;
        windowBlank.isMulStart = md.isMul();
        AddStretch(windowBlank, window, Part::Window, Clip(window.hit, -window.early, window.late));
        if (md.isMul()) {
            blank.isMuling = true;
            blank.result = JudgeResult::Perfect;
            AddStretch(blank, window, Part::Hold, Clip(window.hit, -window.early, HoldLength(md)));
        }
    }

    void AddStretch(const TimeNodeOrder& blank, const Window& window, Part part, std::pair<int, int> milliseconds) {
        if (milliseconds.first <= milliseconds.second) {
            const int holdLength = part == Part::Hold ? HoldLength(*blank.md) : 0;
            m_Stretches.push_back({blank, window, holdLength, part, milliseconds.first, milliseconds.second});
        }
    }

    /// The stretches that cover a millisecond stay in slot order as they come and go.
    void Sweep() {
        std::vector<std::uint32_t> byStart(m_Stretches.size());
        std::iota(byStart.begin(), byStart.end(), 0);
        std::ranges::stable_sort(byStart, {}, [this](std::uint32_t i) { return m_Stretches[i].first; });

        std::vector<std::uint32_t> open;
        auto next = byStart.begin();
        std::vector<std::uint32_t>& starts = m_Index.m_Starts;
        starts.assign(MILLISECONDS + 1, 0);
        int millisecond = 0;
        while (millisecond < MILLISECONDS) {
            const auto filed = static_cast<std::uint32_t>(m_Index.m_Slots.size());
            if (open.empty()) {
                // Nothing is filed until the next stretch opens.
                const int opening = next == byStart.end() ? MILLISECONDS : m_Stretches[*next].first;
                std::fill(starts.begin() + millisecond, starts.begin() + opening, filed);
                millisecond = opening;
                if (millisecond == MILLISECONDS)
                    break;
            }
            starts[millisecond] = filed;
            for (; next != byStart.end() && m_Stretches[*next].first == millisecond; ++next)
                open.insert(std::ranges::upper_bound(open, *next), *next);
            for (const std::uint32_t i : open)
                File(m_Stretches[i], millisecond);
            ++millisecond;
            std::erase_if(open, [&](std::uint32_t i) { return m_Stretches[i].last < millisecond; });
        }
        starts[MILLISECONDS] = static_cast<std::uint32_t>(m_Index.m_Slots.size());
    }

    void File(const Stretch& stretch, int millisecond) {
        TimeNodeOrder slot = stretch.blank;
        const Window& window = stretch.window;
        const int offset = millisecond - window.hit;
        switch (stretch.part) {
            case Part::Window: {
                const bool isPerfect = -window.earlyPerfect <= offset && offset <= window.latePerfect;
                slot.result = isPerfect ? JudgeResult::Perfect : JudgeResult::Great;
                slot.isFirst = offset < 0 && offset == -window.early;
                slot.isPerfectNode = offset == 0;
                slot.isRight = offset > 0;
                slot.isLast = offset == window.late;
                break;
            }
            // A multi-hit note takes taps from the opening of its window to the end of its length.
            case Part::Hold:
                slot.isRight = offset >= 0;
                slot.isLast = offset == stretch.holdLength;
                break;
            case Part::Body:
                if (!isFree(millisecond, slot))
                    return;
                slot.isPerfectNode = offset == 0;
                slot.isRight = offset >= 0;
                slot.isLast = offset == BODY_WINDOW;
                break;
        }
        m_Index.m_Slots.push_back(slot);
    }

    using LanePair = std::array<std::int16_t, 2>;

    JudgeIndex& m_Index;
    /// For each millisecond, the first note in chart order that covers it on the ground and in the air.
    std::vector<LanePair> m_FirstOnLane{MILLISECONDS, LanePair{NOBODY, NOBODY}};
    /// In slot order: by the notes' order within a millisecond, and a note's window before its hold.
    std::vector<Stretch> m_Stretches;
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
