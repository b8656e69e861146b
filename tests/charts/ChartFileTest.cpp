/*
 * Checks the steps that turn chart files and spreadsheets into data, without starting the game.
 * Chart text goes through iBMSCManager, which times notes and reads headers, while hand-made notes
 * go straight to PlanBossNodes and PlanDownHits. Warnings, errors and notices are taken from the
 * log and compared too, since a skipped line or a missing move shows itself there.
 */
#include <nlohmann/json.hpp>

#include "charts/file/ConfigLoader.h"
#include "charts/file/iBMSCManager.h"
#include "charts/notes/BossNodes.h"
#include "charts/timeline/DownHitTimes.h"
#include "support/EngineTest.h"

namespace GameLogic {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class ChartFileTest : public EngineTest {
protected:
    static Ref<iBMSCManager::BMS> Parse(std::string_view text) { return iBMSCManager::Parse("song", text, true); }
};

// Builds only the fields that the planners under test need; a boss action of "0" stands for none.
MusicData Note(Decimal tick, int type, int pathway, std::string bossAction = "0") {
    MusicData note{.objId = 1, .tick = tick, .doubleIdx = -1};
    note.noteData = {.type = type, .boss_action = std::move(bossAction), .pathway = pathway};
    return note;
}

} // namespace

TEST_F(ChartFileTest, TimesANoteByTheLinesAboveIt) {
    // At 120 beats a measure lasts 2 s, so the third of four places in measure 1 is 3 s. Length
    // 0.75 makes that measure 1.5 s and the note 2.75 s, but only if its line comes first. F0 is
    // hexadecimal for 240 beats: from the middle of measure 1 it gives 2 + 1 + 0.5 = 3.5 s.
    const std::pair<const char*, Decimal> cases[] = {
        {"#BPM 120\n#00114:00000100", 3},
        {"#BPM 120\r\n#00102:0.75\r#00114:00000100", 2.75_dec},
        {"#BPM 120\n#00114:00000100\n#00102:0.75", 3},
        {"#BPM 120\n#00103:00F0\n#00214:01", 3.5_dec},
        {"#BPM 120\n#00214:01\n#00103:00F0", 4},
        {"#BPM 120\n#00003:F0\n#00214:01", 2},
        {"#BPM 120\n#00913:01\n#00103:00F0\n#00302:0.5\n#02014:01", 21},
        {"#00214:01", 0},
        // At 145.5 beats a minute a measure lasts 1.6494845 s, and each piece is rounded to the microsecond, halves to
        // even.
        {"#BPM 145.5\n#00014:0001", 0.824742_dec},
        {"#BPM 145.5\n#00114:01", 1.649484_dec},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(Decimal::FromFloat(Parse(text)->notes.back().time), seconds) << text;
}

TEST_F(ChartFileTest, ReadsHeadersAndSceneEvents) {
    const auto chart = Parse("#TITLE My TITLE Song\n#GENRE\n*a #b\n#BPM 120\n#00114:01 \n#00101:001A");
    // The header's own word is cut out of its value as well.
    EXPECT_EQ(chart->Header("TITLE"), "My Song");
    EXPECT_EQ(chart->Header("GENRE"), std::nullopt);
    EXPECT_EQ(chart->Header("a"), "#b");
    EXPECT_EQ(chart->Header("BANNER"), "cover/none_cover.png");
    ASSERT_EQ(chart->notes.size(), 1u);
    EXPECT_EQ(chart->GetSceneEvents().at(0).uid, "SceneEvent/1A");
    // With false only the headers are read.
    EXPECT_THAT(iBMSCManager::Parse("song", "#00114:01", false)->notes, IsEmpty());
}

TEST_F(ChartFileTest, SkipsAMalformedLineWithAWarning) {
    for (const std::string line :
         {"#1:01", "#0x114:01", "#-0114:01", "#00103:F0ZZ", "#00102:0", "#00102:nan", "#BPM -3", "#BPM fast"}) {
        const auto chart = Parse("#BPM 120\n" + line + "\n#00214:01");
        ASSERT_EQ(chart->notes.size(), 1u) << line;
        // The faulty line must have no effect at all: if the F0 of "F0ZZ" were taken, the note
        // would move from 4 s to 3 s.
        EXPECT_EQ(chart->notes[0].time, 4.0f) << line;
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(AllOf(HasSubstr("song"), HasSubstr("line 2")))) << line;
    }
}

TEST_F(ChartFileTest, RefusesNamesThatLeaveTheFolder) {
    for (const char* name : {"/etc/song", "../song", "a/../../song", "..\\song"})
        EXPECT_FALSE(IsSafeFileName(name)) << name;
    // Two dots inside a name are no step to the parent folder.
    EXPECT_TRUE(IsSafeFileName("pack/song..final"));
}

TEST_F(ChartFileTest, FitsTheBossesMovesAroundItsShots) {
    std::vector<NoteConfigData> kinds;
    for (const char* action : {"in", "out", "boss_far_atk_1_start", "atk_1_to_2", "boss_far_atk_2_end"})
        kinds.push_back({.scene = "roof", .boss_action = action});
    BossTiming boss{.scene = "roof", .spawnLeadOf = [](const MusicData&) { return Decimal(2); }};
    boss.actions = {{"in", 1.5_dec}, {"boss_far_atk_1_start", 1}, {"atk_1_to_2", 0.5_dec}, {"boss_far_atk_2", 0.8_dec}};
    const MusicData shots[] = {Note(10, 1, 1, "boss_far_atk_1_L"), Note(14, 1, 0, "boss_far_atk_2")};

    std::vector<std::pair<std::string, std::string>> moves;
    for (const MusicData& node : PlanBossNodes(shots, kinds, boss))
        moves.emplace_back(node.noteData.boss_action, node.tick.ToString());
    // The shots spawn 2 s ahead, at 8 and 12. "in" starts at 8 - 1.5, the first start at 8 - 1,
    // the change of weapon at 12 - 0.5, and the end at 12 + 0.8, with "out" 0.1 s later. The nodes
    // are not returned in order of time.
    EXPECT_THAT(moves, ElementsAre(Pair("boss_far_atk_2_end", "12.8"), Pair("in", "6.5"),
                                   Pair("boss_far_atk_1_start", "7"), Pair("atk_1_to_2", "11.5"), Pair("out", "12.9")));

    boss.actions.erase("atk_1_to_2");
    // A move whose duration is unknown is left out and logged, and the other four remain.
    EXPECT_EQ(PlanBossNodes(shots, kinds, boss).size(), 4u);
    EXPECT_THAT(TakeErrors(), ElementsAre("Can not find 'SkeletonActionData' of boss [atk_1_to_2]"));
}

TEST_F(ChartFileTest, TheAutoPlayerComesDownForABlockThatItsJumpWouldNotClear) {
    const MusicData airEnemy = Note(2, 1, 1);
    // The block at 2.4 s brings the player down 0.06 s before it; a block at 2.5 s is cleared by
    // the jump.
    EXPECT_THAT(PlanDownHits(std::vector{airEnemy, Note(2.4_dec, 2, 0)}), ElementsAre(FloatNear(2.34f, 1e-4f)));
    EXPECT_THAT(PlanDownHits(std::vector{airEnemy, Note(2.5_dec, 2, 0)}), IsEmpty());
}

TEST_F(ChartFileTest, TurnsASpreadsheetIntoRecords) {
    const Json sheet = ParseJson(R"({"Workbook": {"Worksheet": [{"Table": {"Row": [
        {"Cell": [{"Data": "id"}, {"Data": "name"}]},
        {"Cell": [{"Data": 1}, {"Data": "tea"}, {"Data": "extra"}]}, "torn", {"Cell": [{}, {"Data": "rice"}]}]}}]}})",
                                 "sheet");
    // The first row names the fields. A cell beyond the names is dropped, an empty cell leaves its
    // field out, and a row that is no object is skipped with a notice, counting rows from 0.
    EXPECT_EQ(ConfigLoader().JsonFromExcelParse(sheet, 0).dump(), R"([{"id":1,"name":"tea"},{"name":"rice"}])");
    EXPECT_TRUE(ConfigLoader().JsonFromExcelParse(sheet, 1).is_null());
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("Config at row 2 has no data.", "Config has no sheet"));
}

} // namespace GameLogic
