/*
 * Builds an index from a hand-made list of notes and checks which notes a press could hit at a
 * given millisecond, in which order and with which grade. Tests add their notes first; the first
 * lookup builds the index, and later lookups reuse it. Each lookup is flattened to a short text,
 * so that one string comparison covers the order and the marks of its slots.
 */
#include "battle/judge/JudgeIndex.h"

#include <gtest/gtest.h>

#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"

namespace GameLogic {
namespace {

class JudgeIndexTest : public testing::Test {
protected:
    /// With 50 ms of Perfect and 80 ms of Great on each side.
    MusicData& Add(int type, Decimal tick, bool isAir = false) {
        // The reference lasts only until the next call, since growing the vector may move its
        // elements. Set further fields before adding another note.
        MusicData& md = m_Notes.emplace_back();
        md.objId = static_cast<std::int16_t>(m_Notes.size() - 1);
        md.tick = tick;
        md.noteData.type = type;
        md.noteData.pathway = isAir;
        md.noteData.left_perfect_range = md.noteData.right_perfect_range = 0.05_dec;
        md.noteData.left_great_range = md.noteData.right_great_range = 0.08_dec;
        return md;
    }

    /// The slots of a millisecond, each as its note, P or G, and its marks.
    std::string At(int millisecond) {
        // Built once, on the first lookup, so notes added after that are not in the index.
        if (!m_Index)
            m_Index.emplace(m_Notes);
        std::string text;
        for (const TimeNodeOrder& slot : m_Index->At(millisecond)) {
            text += (text.empty() ? "" : ", ") + std::to_string(slot.idx);
            text += slot.result == JudgeResult::Perfect ? "P" : "G";
            text += slot.isMuling ? " hold" : "";
            text += slot.isFirst ? " first" : "";
            text += slot.isPerfectNode ? " own" : "";
            text += slot.isRight ? " late" : "";
            text += slot.isLast ? " last" : "";
        }
        return text;
    }

    void ExpectSlots(std::initializer_list<std::pair<int, const char*>> cases) {
        for (const auto& [millisecond, expected] : cases)
            EXPECT_EQ(At(millisecond), expected) << "at " << millisecond;
    }

    // The first element is a placeholder, so the first note added gets index 1.
    std::vector<MusicData> m_Notes{1};
    std::optional<JudgeIndex> m_Index;
};

// Great reaches 50 + 80 = 130 ms to each side, so a note at 12345 covers 12215 to 12475, with
// Perfect from 12295 to 12395. Both ends belong to the window.
TEST_F(JudgeIndexTest, CoversAWindowToTheMillisecond) {
    Add(GameGlobal::NODE_TYPE_MONSTER, 12.345_dec);
    ExpectSlots({{12214, ""},
                 {12215, "1G first"},
                 {12294, "1G"},
                 {12295, "1P"},
                 {12345, "1P own"},
                 {12395, "1P late"},
                 {12396, "1G late"},
                 {12475, "1G late last"},
                 {12476, ""}});
}

TEST_F(JudgeIndexTest, ListsAirFirstAndThenTheEarlierNote) {
    Add(GameGlobal::NODE_TYPE_MONSTER, 10.05_dec);
    Add(GameGlobal::NODE_TYPE_MONSTER, 10);
    Add(GameGlobal::NODE_TYPE_MONSTER, 10.04_dec, true);
    EXPECT_EQ(At(10020), "3P, 2P late, 1P");
    EXPECT_EQ(m_Index->lastNoteIndex(), 1);
}

// The head keeps its whole window up to 2130, so the first body node starts at 2131 and ends 50 ms
// after its tick, at 2150. The end node opens at 2450 - 130 = 2320 and closes on its own tick,
// with no late side.
TEST_F(JudgeIndexTest, GivesBodyNodesOnlyWhatIsFreeOnTheirLane) {
    Add(GameGlobal::NODE_TYPE_PRESS, 2).configData.length = 0.45_dec;
    for (const Decimal tick : {2.1_dec, 2.2_dec, 2.3_dec, 2.4_dec}) {
        MusicData& body = Add(GameGlobal::NODE_TYPE_PRESS, tick);
        body.isLongPressing = true;
        body.endIndex = 2320;
    }
    Add(GameGlobal::NODE_TYPE_PRESS, 2.45_dec).isLongPressEnd = true;
    ExpectSlots({{2130, "1G late last"},
                 {2131, "2G late"},
                 {2150, "2G late last"},
                 {2151, "3G"},
                 {2319, "4G late"},
                 {2320, "6G first"},
                 {2399, "5G, 6G"},
                 {2400, "6P"},
                 {2450, "6P own last"},
                 {2451, ""}});
}

// The hold slot opens with the early Great window at 4870 and lasts until 5000 + 500 = 5500, past
// the usual 5130.
TEST_F(JudgeIndexTest, HoldsAMultiHitOpenForItsLength) {
    Add(GameGlobal::NODE_TYPE_MUL, 5).configData.length = 0.5_dec;
    ExpectSlots({{4870, "1G first, 1P hold"}, {5131, "1P hold late"}, {5500, "1P hold late last"}, {5501, ""}});
}

// The window of the first note would begin at -110 and is cut to 0. The last note lies 10^12 ms
// in, more than a 32-bit int can hold, and gets no slot.
TEST_F(JudgeIndexTest, DropsWhatLiesOutsideTheTimeline) {
    Add(GameGlobal::NODE_TYPE_MONSTER, 0.02_dec);
    Add(GameGlobal::NODE_TYPE_MUL, 240).configData.length = 1'000'000'000;
    Add(GameGlobal::NODE_TYPE_MONSTER, 1'000'000'000);
    ExpectSlots({{-1, ""}, {0, "1P"}, {241'000, "2P hold late"}, {241'001, ""}});
    // Milliseconds 0 to 4, both included, hold one slot each; those below zero add nothing.
    EXPECT_EQ(m_Index->Between(-5, 4).size(), 5u);
}

} // namespace
} // namespace GameLogic
