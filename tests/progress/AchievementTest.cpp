/*
 * Feeds made-up play summaries to the two achievement managers and checks which awards arrive in
 * the message queue and which records are kept in the player's data. Awards are taken off the
 * queue as they are read, so each check sees just what its own play added, while counts and
 * records build up over a test. The last test plays nothing and compares the rule tables with the
 * configuration tables of each language.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Numbers.h"
#include "progress/AchievementManager.h"
#include "progress/ProgressTest.h"
#include "progress/StageAchievementManager.h"
#include "progress/rules/AchievementTable.h"
#include "progress/rules/StageAchievementTable.h"
#include "progress/rules/TaskTable.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {
namespace {

using namespace testing;

class AchievementTest : public ProgressTest {
protected:
    // Taking the uids also empties the queue of them, so the next call returns new awards only.
    // Messages of other types stay behind.
    static Texts Earn(const PlaySummary& play) {
        AchievementManager::instance().Do(play);
        return TakeUids("achievement");
    }

    static Texts EarnOnStage(const PlaySummary& play) {
        StageAchievementManager::instance().Do(play);
        return TakeUids("stage_achievement");
    }
};

// A failure at 59.9 seconds leaves no record, one at exactly 60 does. Four deaths on the easy
// chart and one on the hard chart earn nothing, but the fifth on the easy chart does, so failures
// are counted per chart and difficulty.
TEST_F(AchievementTest, OnlyFailuresAfterAMinuteCount) {
    EXPECT_THAT(Earn(Death(59.9f)), IsEmpty());
    EXPECT_THAT(PlayerData::GetList("Achievement/fail_count")->items, IsEmpty());

    for (int death = 1; death < 5; ++death)
        EXPECT_THAT(Earn(Death(60)), IsEmpty());
    PlaySummary elsewhere = Death(60);
    elsewhere.difficulty = HARD;
    EXPECT_THAT(Earn(elsewhere), IsEmpty());
    EXPECT_THAT(Earn(Death(75)), ElementsAre("7-1"));
    // Failures must not leak into the records of victories.
    EXPECT_EQ(PlayerData::Get<int>("Achievement/pass_count"), 0);
    EXPECT_THAT(PlayerData::GetList("Achievement/highest")->items, IsEmpty());
}

// The same play given twice earns the first tiers and then the second ones, never two tiers of a
// rule at once. The third play, at level 6, earns nothing but still raises the pass count to 3.
// The master chart is listed once despite its three wins, as its uid and difficulty number,
// "0-7_3".
TEST_F(AchievementTest, EachPlayGrantsOneTierAtMost) {
    PlaySummary play = Victory("0-7", MASTER, 10);
    play.miss = 0;
    play.evaluateNum = GRADE_SS;
    play.combo = 200;
    EXPECT_THAT(Earn(play), ElementsAre("1-1", "13-1", "15-1", "20-1", "14-1"));
    EXPECT_THAT(Earn(play), ElementsAre("1-2", "13-2", "15-2", "20-2", "14-2"));
    play.level = 6;
    EXPECT_THAT(Earn(play), IsEmpty());
    EXPECT_THAT(TextsAt("Achievement/master_pass"), ElementsAre("0-7_3"));
    EXPECT_EQ(PlayerData::Get<int>("Achievement/pass_count"), 3);
}

// Each case meets its goal in everything but the level, so level 6 must fail and level 7 must
// pass. Other awards may come along, hence Contains instead of an exact list.
TEST_F(AchievementTest, TheNearMissesNeedAToughChart) {
    const struct {
        const char* uid;
        void (*arrange)(PlaySummary&);
    } cases[] = {
        {"5-1", [](PlaySummary& play) { play.hearts = 0; }},
        {"17-1", [](PlaySummary& play) { play.miss = 1; }},
        {"18-1",
         [](PlaySummary& play) {
             // Replaces the whole summary, including its level, which is why the level is set
             // after arrange has run.
             play = Death(90);
             play.lastNoteResult = JudgeResult::Miss;
         }},
        {"19-1",
         [](PlaySummary& play) {
             // One note short of all perfect, with a great on the last note.
             play.miss = 0;
             play.normalNoteTotalCount = play.perfectCount + 1;
             play.lastNoteResult = JudgeResult::Great;
         }},
    };
    for (const auto& [uid, arrange] : cases) {
        PlaySummary play = Victory();
        arrange(play);
        play.level = 6;
        EXPECT_THAT(Earn(play), Not(Contains(uid)));
        play.level = 7;
        EXPECT_THAT(Earn(play), Contains(uid));
    }
}

TEST_F(AchievementTest, AChartKeepsItsBestsAndItsFirstAOnHardOpensMaster) {
    // Earn removes just the achievement messages, so those of type "unlockLevel" are still there
    // to be counted after the wait.
    const auto win = [&](GradeNumber grade, int score, float accuracy) {
        PlaySummary play = Victory("0-0", HARD);
        play.evaluateNum = grade;
        play.score = score;
        play.accuracy = accuracy;
        Earn(play);
        Play("wait 0.2");
        return TakeUids("unlockLevel").size();
    };
    EXPECT_EQ(win(GRADE_B, 900, 0.85f), 0u);
    EXPECT_FALSE(PlayerData::Get<bool>("Account/IsSelectedUnlockMaster"));
    // The first A on hard opens master once; the S that follows sends no second message.
    EXPECT_EQ(win(GRADE_A, 700, 0.9125f), 1u);
    EXPECT_EQ(win(GRADE_S, 800, 0.9f), 0u);

    DataManager::instance().Save();
    StartGame();
    EXPECT_TRUE(PlayerData::Get<bool>("Account/IsSelectedUnlockMaster"));
    // Fetched after the restart, so the values come from the save. The record mixes the bests of
    // three plays: the grade of the third, the score of the first and the accuracy of the second,
    // with all three wins counted.
    IData& highest = *PlayerData::GetList("Achievement/highest")->At(0);
    EXPECT_EQ(highest.Get<int>("evaluate"), GRADE_S);
    EXPECT_EQ(highest.Get<int>("score"), 900);
    EXPECT_EQ(highest.Get<std::string>("accuracyStr"), "91.25%");
    EXPECT_EQ(highest.Get<float>("clear"), 3);
}

// A combo of 80 is enough for the easy award and 79 is not, and repeating the play doesn't grant
// it again. The hard award comes with the third victory graded A, after a restart, so the count
// behind it has to be saved.
TEST_F(AchievementTest, AStageAwardsItsOwnRowsOnceAndCountsVictoriesAcrossRestarts) {
    PlaySummary easy = Victory();
    easy.combo = 79;
    EXPECT_THAT(EarnOnStage(easy), IsEmpty());
    easy.combo = 80;
    EXPECT_THAT(EarnOnStage(easy), ElementsAre("0-0-easy-0"));
    EXPECT_THAT(EarnOnStage(easy), IsEmpty());

    PlaySummary hard = Victory("0-0", HARD);
    hard.evaluateNum = GRADE_A;
    EXPECT_THAT(EarnOnStage(hard), IsEmpty());
    EXPECT_THAT(EarnOnStage(Victory("0-0", HARD)), IsEmpty());
    EXPECT_THAT(EarnOnStage(hard), IsEmpty());
    DataManager::instance().Save();
    StartGame();
    EXPECT_THAT(EarnOnStage(hard), ElementsAre("0-0-normal-0"));
}

// Tier numbers start at 1, so a rule with three targets expects the uids ending in -1, -2 and -3.
TEST_F(AchievementTest, EveryRuleHasItsRowInEveryLanguage) {
    Texts tiers;
    for (const auto rows : {PlayAchievements(), CollectionAchievements()}) {
        for (const AchievementRow& row : rows) {
            for (size_t tier = 1; tier <= row.targets.size(); ++tier)
                tiers.push_back(fmt::format("{}-{}", row.number, tier));
        }
    }
    Texts tasks;
    for (const TaskRow& row : TaskTable()) {
        tasks.push_back(row.uid);
        // A notice of any task that the game sets is kept at load, so each must pay.
        const auto reward = ConfigManager::instance().GetConfigStringValue("task", "uid", "reward", row.uid);
        EXPECT_TRUE(TryParseInt(reward.value_or(""))) << row.uid << " pays nothing";
    }

    // The empty suffix is the base table. The element type has to be std::string, because a const
    // char* name is joined to it with +.
    for (const std::string language : {"", "_ChineseS", "_ChineseT", "_Japanese"}) {
        SCOPED_TRACE(language);
        const auto table = [&](const char* name) { return *ConfigManager::instance().GetJson(name + language, false); };
        const auto describedUids = [&](const char* name) {
            Texts uids;
            for (const Json& row : table(name))
                uids.push_back(row.contains("description") ? row.at("uid") : "");
            // A row without a description becomes an empty uid, which makes the comparison fail.
            return uids;
        };
        // Achievements may be listed in any order, but the tasks must follow the order of the rule
        // table.
        EXPECT_THAT(describedUids("achievement"), UnorderedElementsAreArray(tiers));
        EXPECT_EQ(describedUids("task"), tasks);

        const Json songs = table("stage_achievement");
        for (const auto& [musicUid, difficulty, goals] : StageAchievementTable()) {
            // The index is looked up under the base name and then used in the table of the
            // language, so the rows must stand in the same order in all of them.
            const int row = ConfigManager::instance().GetConfigIndex("stage_achievement", "uid", musicUid);
            // The words are one step off the constants: HARD is "normal" and MASTER is "hard".
            const char* word = std::array{"easy", "normal", "hard"}[difficulty - EASY];
            EXPECT_EQ(songs.at(row).at(word).size(), goals.size()) << musicUid << ' ' << word;
        }
    }
}

} // namespace
} // namespace GameLogic
