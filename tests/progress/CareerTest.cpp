// Real battles, played on the keyboard, and what they earn.

#include <functional>

#include "battle/rules/TaskStageTarget.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/notes/MusicData.h"
#include "engine/assets/Preferences.h"
#include "foundation/data/Data.h"
#include "progress/ProgressTest.h"
#include "progress/StageAchievementManager.h"
#include "progress/TaskManager.h"
#include "progress/rules/StageAchievementTable.h"
#include "progress/rules/TaskTable.h"

namespace GameLogic {
namespace {

using namespace testing;

// Lets tests choose the tasks in hand and leave a battle. Progress and awards come from battles
// run by the game itself.
class CareerTest : public ProgressTest {
protected:
    // A reference to the manager's own list, so assigning to it changes what the game evaluates
    // next.
    static Texts& heldTasks() { return TaskManager::instance().tasks()->items; }

    // Adds to the tasks already held and does not replace them.
    static void HoldEveryTask() {
        for (const TaskRow& row : TaskTable())
            heldTasks().push_back(row.uid);
    }

    void Leave() { Play("raise Game/Finish\nuntil scene UISystem"); }
};

// The awards arrive as experience, tasks, achievements and stage achievements. The two finished
// tasks come in uid order although they were held in another. "1-1-1" needs more than one win, so
// it stays in hand with a single step recorded.
TEST_F(CareerTest, AFirstWinIsKeptAndEarnedAgainAfterAWipe) {
    const Texts awards = {"exp 100",          "task 1-2-1",       "task 1-6-1",       "achievement 1-1",
                          "achievement 13-1", "achievement 15-1", "achievement 20-1", "stage_achievement 0-0-easy-0"};
    const auto winFirstSong = [&] {
        heldTasks() = {"1-6-1", "1-1-1", "1-2-1"};
        Win(0, EASY);
        EXPECT_EQ(Queue(), awards);
    };
    winFirstSong();

    // Restarts straight after the victory, without saving or leaving the battle first, so the
    // awards have to be saved by the victory itself.
    StartGame();
    EXPECT_EQ(Queue(), awards);
    EXPECT_THAT(heldTasks(), ElementsAre("1-1-1"));
    EXPECT_EQ(PlayerData::GetList("Task/1-1-1")->count(), 1u);
    EXPECT_THAT(TextsAt("Achievement/full_combo_music"), ElementsAre("0-0_1"));

    // After the wipe the same win must give the same list, which fails if any award, streak or
    // record outlives the reset.
    Play("raise Game/ResetUserData");
    winFirstSong();
    Play("until event Battle/OnReward");
}

// Role 2 plays by herself: the battle is won although no "perform" is sent. Neither the victory
// nor the exit may queue an award, finish a task or add a step to a streak.
TEST_F(CareerTest, TheSelfPlayingCourierEarnsNothingEvenAtTheExit) {
    heldTasks() = {"1-2-1", "1-6-1", "1-1-1"};
    StageBattleComponent::instance().evaluateNum = GRADE_SS;
    PlayerData::Set("Account/SelectedRoleIndex", 2);
    EnterBattle(0, EASY);
    Play("until event Battle/OnVictory\nraise Game/Finish");
    EXPECT_THAT(Queue(), IsEmpty());
    EXPECT_THAT(heldTasks(), SizeIs(3));
    EXPECT_EQ(PlayerData::GetList("Task/1-1-1")->count(), 0u) << "her win is no step of a streak";
    Play("until scene UISystem");

    // Role 0 first earns one real step, so that there is a streak to lose. The courier then quits
    // in the middle of a song, and the count must still be 1.
    PlayerData::Set("Account/SelectedRoleIndex", 0);
    Win(0, EASY);
    Leave();
    PlayerData::Set("Account/SelectedRoleIndex", 2);
    EnterBattle(0, EASY);
    Play("at 5000\nraise Game/Pause\nraise Game/Finish\nuntil scene UISystem");
    EXPECT_EQ(PlayerData::GetList("Task/1-1-1")->count(), 1u) << "nor does her quitting break one";
}

// A count of "abc" can't be added to, so one step of the victory fails. The steps around it must
// still run: the save is written, the full combo is recorded and the player can get out.
TEST_F(CareerTest, AVictoryWhoseStepFailsIsSavedAndCanBeLeft) {
    // Plants a record with a count that is no number, either in the message queue or in the streak
    // of a task.
    const auto oddCount = [](const Engine::Ref<RecordList>& list, Engine::Value uid) {
        list->items.push_back(Datas::Data::Of({{"type", "exp"}, {"uid", uid}, {"count", "abc"}}));
    };
    const struct {
        const char* what;
        std::function<void()> setUp;
        const char* leave;
        Texts errors;
    } cases[] = {
        {"a piece of experience that can't be added to",
         [&] { oddCount(messages().messages(), "x"); },
         "click BtnContinue",
         {"Sending the experience of a victory"}},
        {"a task's streak that can't be summed",
         [&] { oddCount(PlayerData::GetList("Task/1-3-2"), "0-91"); },
         "raise Game/Pause\nraise Game/Finish",
         {"Evaluating the tasks of a victory", "Evaluating the tasks of a play"}},
    };
    // The second case leaves through the pause and evaluates its tasks again on the way out, so it
    // logs two errors where the first logs one.
    for (const auto& [what, setUp, leave, errors] : cases) {
        SCOPED_TRACE(what);
        heldTasks() = {"1-3-2"};
        setUp();
        // Removes the saved entry, so finding it after the win proves that this victory wrote it.
        Service<Preferences>().DeleteKey("Account");
        Win(0, EASY);
        EXPECT_TRUE(Service<Preferences>().HasKey("Account")) << "the victory is saved";
        EXPECT_THAT(TextsAt("Achievement/full_combo_music"), Contains("0-0_1"));
        Play(fmt::format("until clickable BtnContinue\n{}\nuntil scene UISystem", leave));
        const std::vector<std::string> logged = TakeErrors();
        // Has to stop the test on a mismatch, as the loop below indexes both lists up to the same
        // size.
        ASSERT_EQ(logged.size(), errors.size());
        for (std::size_t i = 0; i < errors.size(); ++i)
            EXPECT_THAT(logged[i], HasSubstr(errors[i]));
        // Clears the planted piece of experience, which would otherwise spoil the next case.
        messages().messages()->items.clear();
    }
}

// The keys are played up to the given time and then no more, until the player dies. Without any
// playing death comes before the first minute is over and isn't counted; after 60'000 it is. The
// count isn't reset in between, so the short run has to come first.
TEST_F(CareerTest, ARealDeathIsTimedByTheSong) {
    for (const int playedUntil : {0, 60'000}) {
        EnterBattle(0, MASTER);
        Play(fmt::format("perform {}\nuntil event Battle/OnFail", playedUntil));
        EXPECT_EQ(PlayerData::GetList("Achievement/fail_count")->count(), playedUntil > 0 ? 1u : 0u);
        Leave();
    }
}

// Finished tasks leave the list, so none whose uid starts with "1-" may remain after three songs
// on hard.
TEST_F(CareerTest, TheFirstSongsCompleteEveryTaskOfTheFirstTier) {
    HoldEveryTask();
    for (const int song : {0, 1, 2}) {
        Win(song, HARD);
        Leave();
    }
    EXPECT_THAT(heldTasks(), Each(Not(StartsWith("1-"))));
}

// State 3 must be reached with the last of the five songs and not earlier, which the comparison of
// the two conditions checks after each win.
TEST_F(CareerTest, TheMasterChartsReachTheLastTierAndCompleteEveryTask) {
    HoldEveryTask();
    for (const int song : {3, 4, 5, 6, 7}) {
        Win(song, MASTER);
        EXPECT_EQ(TaskManager::instance().state() == 3, song == 7);
        Leave();
    }
    EXPECT_THAT(heldTasks(), IsEmpty());
}

// A combo as long as the number of normal notes means that it was never broken. The grade is read
// from the live battle, so call this before leaving it.
void ExpectFlawless(const PlaySummary& play) {
    EXPECT_EQ(play.miss, 0);
    EXPECT_EQ(play.hurtMiss, 0);
    EXPECT_EQ(play.perfectCount, play.normalNoteTotalCount);
    EXPECT_EQ(play.combo, play.normalNoteTotalCount);
    EXPECT_EQ(TaskStageTarget::instance().GetStageEvaluate().word, "ss");
}

TEST_F(CareerTest, TheTutorialCanBePlayedFlawlessly) {
    // Without a time, "perform" plays on to the end. The script then waits a moment instead of for
    // a victory event.
    Play("raise Game/HowToPlay\nuntil scene GameMain\nperform\nwait 1");
    ExpectFlawless(PlaySummary::OfBattle(true));
}

// Runs once per song, with the song's index as the parameter.
class SongTest : public CareerTest, public WithParamInterface<int> {
protected:
    // Tells whether the chart contains a note with one of the given ids. It stands in for the
    // all-perfect check of a flawless play, where the notes that exist are also the notes that
    // were hit perfectly.
    static bool HasChartAnyOf(const Texts& values) {
        return std::ranges::any_of(StageBattleComponent::instance().GetMusicData(), [&](const MusicData& note) {
            return std::ranges::count(values, note.noteData.ibms_id) > 0;
        });
    }

    // Takes the summary by value because it replaces isAllPerfect below. With the battle's own
    // victory the two calls make three, and the uids collected are those of all three.
    static void ExpectGoalsEarned(PlaySummary play) {
        // The same victory twice more, for the goals that count them.
        StageAchievementManager::instance().Do(play);
        StageAchievementManager::instance().Do(play);
        const Texts earned = TakeUids("stage_achievement");

        play.isAllPerfect = HasChartAnyOf;
        // Stays 0 for a chart without a row in the table, and then nothing may have been earned.
        size_t goalCount = 0;
        for (const auto& [musicUid, difficulty, goals] : StageAchievementTable()) {
            if (musicUid != play.musicUid || difficulty != play.difficulty)
                continue;
            for (const StageGoal& goal : goals)
                EXPECT_TRUE(goal.isDone(play)) << "a goal is out of reach, or names notes that are missing";
            goalCount = goals.size();
        }
        EXPECT_THAT(earned, SizeIs(goalCount));
    }
};

TEST_P(SongTest, EveryChartCanBePlayedFlawlesslyAndEarnsItsAchievements) {
    for (const int difficulty : {EASY, HARD, MASTER}) {
        SCOPED_TRACE(fmt::format("difficulty {}", difficulty));
        Win(GetParam(), difficulty);
        // Taken while the battle is still there, before Leave.
        const PlaySummary play = PlaySummary::OfBattle(true);
        ExpectFlawless(play);
        ExpectGoalsEarned(play);
        Leave();
    }
}

// The end of the range is excluded, so the songs are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Album, SongTest, Range(0, 8));

} // namespace
} // namespace GameLogic
