/*
 * Parses short charts written in the tests and checks the notes that the game makes of them. Parse
 * yields a chart whose GetNoteDatas gives the configured notes, and Convert passes the chart
 * through the shared MusicConfigReader to get the playable ones, with a placeholder at index 0.
 * Times are easy to read off: at 240 beats a minute, measure 2 starts at 2 s, and a value halfway
 * through its line lies at 2.5 s.
 */
#include "battle/skills/NoteDataMananger.h"
#include "charts/notes/MusicConfigReader.h"
#include "runtime/config/ConfigManager.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Charts against the game's own note kinds, whose enemies and long presses spawn 1.5 s ahead.
class ChartConversionTest : public GameTest {
protected:
    ChartConversionTest() { StartGame(); }

    /// At this tempo a measure lasts one second.
    static Ref<iBMSCManager::BMS> Parse(const std::string& lines) {
        return iBMSCManager::Parse("song", "#GENRE scene_05\n#BPM 240\n" + lines, true);
    }

    static std::vector<std::string> KindsIn(const std::string& lines) {
        std::vector<std::string> uids;
        for (const MusicConfigData& entry : Parse(lines)->GetNoteDatas())
            uids.push_back(entry.note_uid);
        return uids;
    }

    static const std::vector<MusicData>& Convert(const Ref<iBMSCManager::BMS>& chart) {
        // The reader is a singleton and keeps this chart until the next call; a null chart makes
        // it turn to the config table of that name.
        MusicConfigReader::Instance().bms = chart;
        return MusicConfigReader::Instance().GetData("song");
    }
};

} // namespace

TEST_F(ChartConversionTest, PairsLongNotesUpByValueAndChannel) {
    // On channel 54 the press from 2 s meets its partner at 3.5 s, giving 1.5, and the pair in
    // measure 4 gives 0.5. The single 0F on channel 53 finds no partner there and keeps length 0.
    // ZZ and the line on channel 16 yield nothing.
    const auto chart = Parse("#00254:0F\n#00253:000F\n#00354:000F\n#00454:0F0F\n#00533:ZZ01\n#00616:01");
    EXPECT_THAT(chart->GetNoteDatas(), ElementsAre(FieldsAre(1, Decimal(2), "scene_05_0F_0", 1.5_dec, false, 0),
                                                   FieldsAre(2, 2.5_dec, "scene_05_0F_1", Decimal(0), false, 1),
                                                   FieldsAre(3, Decimal(4), "scene_05_0F_0", 0.5_dec, false, 0),
                                                   FieldsAre(4, 5.5_dec, "scene_05_01_1", Decimal(0), true, 1)));
}

TEST_F(ChartConversionTest, TakesTheKindsOfItsSpeedButTheBossAtAnySpeed) {
    NoteDataMananger::instance().noteDatas.push_back(
        {.ibms_id = "01", .uid = "fast", .scene = "0", .type = 1, .boss_action = "0", .speed = 2});
    const std::string notes = "#00214:010A\n#00315:B111\n#00454:1616";
    // At speed 2, 0A yields nothing, while B1, 11 and 16 still convert.
    EXPECT_THAT(KindsIn("#PLAYER 2\n" + notes), ElementsAre("fast", "scene_05_B1_0", "scene_05_11_0", "scene_05_16_0"));
    EXPECT_EQ(KindsIn(notes).front(), "scene_05_01_0");
}

TEST_F(ChartConversionTest, TheBossThrowsABlockWithTheWeaponOfItsNearestShot) {
    // In the first case the block at measure 10 is two measures from the shot at 8 but one from
    // the shot at 11, so the later one decides. In the second the block is at 9, and the earlier
    // shot is nearer.
    const std::pair<const char*, const char*> cases[] = {
        {"#00813:13\n#01014:18\n#01114:14", "boss_far_atk_2"},
        {"#00813:13\n#00914:18\n#01114:14", "boss_far_atk_1_R"},
        {"#00815:B3\n#00913:18", "boss_far_atk_1_L"},
        {"#00815:B5\n#00913:18", "boss_far_atk_2"},
        // With no weapon drawn yet it looks ahead, past enemies and other blocks.
        {"#00814:01\n#00913:18\n#01014:0118\n#03014:14", "boss_far_atk_2"},
    };
    for (const auto& [lines, action] : cases)
        EXPECT_THAT(KindsIn(lines).at(1), EndsWith(action)) << lines;
}

TEST_F(ChartConversionTest, GivesALongPressANodeEveryTenthAndOneAtItsEnd) {
    // The press lasts from 2 s to 2.25 s: placeholder, start, nodes at 2.1 and 2.2, and the end.
    const std::vector<MusicData>& notes = Convert(Parse("#00254:0F0F0000"));
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_TRUE(notes[1].isLongPressStart());

    std::vector<std::tuple<Decimal, bool, bool>> nodes;
    for (const MusicData& node : std::span(notes).subspan(2)) {
        nodes.emplace_back(node.tick, node.isLongPressing, node.isLongPressEnd);
        EXPECT_EQ(node.longPressPTick, 2);
        EXPECT_EQ(node.endIndex, 2250 - 130);
    }
    EXPECT_THAT(nodes, ElementsAre(FieldsAre(2.1_dec, true, false), FieldsAre(2.2_dec, true, false),
                                   FieldsAre(2.25_dec, false, true)));

    // Two thirds of a measure on, the end lies at 2.666667 s: its window opens on the nearest millisecond.
    EXPECT_EQ(Convert(Parse("#00254:0F000F")).back().endIndex, 2667 - 130);
}

TEST_F(ChartConversionTest, OnlyTwoEnemiesMakeADouble) {
    std::vector<int> partners;
    // The two 01 at 2 s point at each other, indices 1 and 2; at 2.5 s the partner is 0H, so both
    // stay at -1.
    for (const MusicData& note : Convert(Parse("#00213:0101\n#00214:010H")))
        partners.push_back(note.doubleIdx);
    EXPECT_THAT(partners, ElementsAre(0, 2, 1, -1, -1));
}

TEST_F(ChartConversionTest, ShiftsEverythingUntilNothingSpawnsBeforeTheClockStarts) {
    // The note at 0 would spawn at -1.5 s, so everything moves by 1.5 s and the press that ended
    // at 2.5 s ends at 4 s.
    const std::vector<MusicData>& notes = Convert(Parse("#00014:01\n#00254:0F0F"));
    EXPECT_EQ(MusicConfigReader::Instance().delay, -1.5_dec);
    EXPECT_EQ(notes.at(0).noteData.uid, "") << "the placeholder stays in front of a note at time 0";
    EXPECT_EQ(notes.at(1).tick, 1.5_dec);
    EXPECT_EQ(notes.at(1).showTick, 0);
    EXPECT_EQ(notes.back().tick, 4);
    EXPECT_EQ(notes.back().endIndex, 4000 - 130);
}

TEST_F(ChartConversionTest, RefusesAChartThatCanNotBePlayed) {
    // At 60 beats a measure takes 4 s, so a press over 998 measures lasts 3992 s and would need
    // about 39,920 nodes.
    const Ref<iBMSCManager::BMS> charts[] = {
        iBMSCManager::Parse("song", "#GENRE scene_05\n#00214:01", true),
        Parse("#PLAYER fast\n#00214:01"),
        Parse("#BPM 60\n#00154:0F\n#99954:0F"), // More nodes than there are ids.
        Parse("#BPM 40\n#00154:0G\n#99954:0G"),
        Parse("#BPM 1e-30\n#00114:01"),
        nullptr,
    };
    for (const Ref<iBMSCManager::BMS>& chart : charts) {
        SCOPED_TRACE(&chart - charts);
        EXPECT_THAT(Convert(chart), IsEmpty());
        // Taking the errors empties the log for the next chart, so each must report exactly once.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Chart song is refused")));
    }
}

TEST_F(ChartConversionTest, ReadsATableWhenThereIsNoChartFile) {
    ConfigManager::instance().Add("song", R"([
        {"id": 1, "time": -1, "note_uid": "scene_05_01_0", "pathway": 0},
        {"id": 2, "time": 4.0005, "note_uid": "scene_05_0G_1", "length": 2.5, "blood": true, "pathway": 1},
        {"id": 3, "time": 5, "note_uid": "scene_05_01_0", "pathway": 1}])");
    const std::vector<MusicData>& notes = Convert(nullptr);
    ASSERT_EQ(notes.size(), 3u);
    // The time 4.0005 s comes out as 4 s.
    EXPECT_EQ(notes[1].tick, 4);
    EXPECT_TRUE(notes[1].isMul() && notes[1].isAir());
    EXPECT_EQ(notes[2].noteData.type, 0) << "that kind is not of this lane";
}

} // namespace GameLogic
