/*
 * Takes the task list through its life: tasks are drawn as the clock runs, completed by play
 * summaries, and kept in the player data under "Task/". A test sets the list and due time with
 * Hold, then lets the clock tick or hands over a play. Output and the saved flag are cleared when
 * read, so a check covers only what happened since the last one.
 */
#include <limits>

#include "battle/stage/StageBattleComponent.h"
#include "engine/assets/Preferences.h"
#include "foundation/data/Data.h"
#include "foundation/utils/JsonUtils.h"
#include "progress/ProgressTest.h"
#include "progress/TaskManager.h"
#include "runtime/MainManager.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {
namespace {

using namespace testing;

class TaskManagerTest : public ProgressTest {
protected:
    static TaskManager& tasks() { return TaskManager::instance(); }
    static Texts& held() { return tasks().tasks()->items; }
    static DateTime& now() { return MainManager::instance().dateTime; }
    static DateTime dueTime() {
        return JsonUtils::Deserialize<DateTime>(PlayerData::Get<std::string>("Task/RefreshTime"));
    }

    /// Starts the manager anew on this data.
    static void Hold(const Texts& uids, const std::string& refreshTime = "") {
        // The data goes in before the reset, so the manager fetched by the last call starts from
        // it.
        held() = uids;
        PlayerData::Set("Task/RefreshTime", refreshTime);
        tasks().Reset();
        tasks();
    }

    static Texts Complete(const PlaySummary& play, bool isExit = false) {
        tasks().Do(play, isExit);
        return TakeUids("task");
    }

    static Texts Streak(const std::string& uid) {
        Texts charts;
        for (const auto& record : PlayerData::GetList("Task/" + uid)->items)
            charts.push_back(record->Get<std::string>("uid"));
        return charts;
    }

    /// Lets the clock tick a few times, and counts the refreshes.
    std::ptrdiff_t Tick() {
        Play("wait 3");
        return std::ranges::count_if(TakeOutput(), Matches(HasSubstr("UI/OnTaskRefresh")));
    }

    static bool TakeSaved() {
        const bool isSaved = Service<Preferences>().HasKey("Task");
        // Deleting the key makes the next call report only what was saved in between.
        Service<Preferences>().DeleteKey("Task");
        return isSaved;
    }
};

TEST_F(TaskManagerTest, TheFirstTickDrawsThreeTasksAndSavesOnce) {
    tasks();
    TakeSaved();
    Play("until event UI/OnTaskRefresh");
    EXPECT_THAT(held(), Each(StartsWith("1-")));
    EXPECT_THAT(std::set(held().begin(), held().end()), SizeIs(3));
    EXPECT_TRUE(TakeSaved());
    EXPECT_EQ(Tick(), 1);
    EXPECT_FALSE(TakeSaved());
}

TEST_F(TaskManagerTest, EachTaskDrawnMovesTheDueTimeSixHours) {
    // Due 13 hours ago with two places free: the first draw moves the time to 7 hours ago, the
    // second to 1 hour ago. That is still past, but the full list of three ends the drawing.
    const DateTime due = now() + TimeSpan::FromHours(-13);
    Hold({"1-1-1"}, JsonUtils::Serialize(due));
    EXPECT_EQ(Tick(), 1);
    EXPECT_THAT(held(), SizeIs(3));
    EXPECT_EQ(dueTime(), due + TimeSpan::FromHours(12));
}

TEST_F(TaskManagerTest, TheWaitBeginsWhenAFullListLosesATask) {
    Hold({"1-6-1", "1-3-1", "1-1-1"});
    PlaySummary play = Victory();
    // These counts complete two of the three tasks; 1-1-1 stays, and one draw six hours later
    // makes two.
    play.combo = play.hitCount = 100;
    EXPECT_THAT(Complete(play), ElementsAre("1-3-1", "1-6-1"));
    EXPECT_EQ(tasks().refreshGap(), TimeSpan::FromHours(6));
    EXPECT_EQ(Tick(), 0);

    now() += TimeSpan::FromHours(6);
    EXPECT_EQ(Tick(), 1);
    EXPECT_THAT(held(), SizeIs(2));
}

TEST_F(TaskManagerTest, AShortTableAndAnUnreadableTimeDoNoHarm) {
    ConfigManager::instance().Add("task", R"([{"uid": "1-2-1", "piority": 1}, {"uid": "2-1-1", "piority": 1}])");
    Hold({}, "next Tuesday");
    // The table has one task of the first tier, so the list stays at one, and later ticks neither
    // refresh nor save for the empty places.
    EXPECT_EQ(Tick(), 1);
    EXPECT_THAT(held(), ElementsAre("1-2-1"));
    TakeSaved();
    EXPECT_EQ(Tick(), 0);
    EXPECT_FALSE(TakeSaved());
}

TEST_F(TaskManagerTest, AManagerDroppedByAWipeHearsTheClockNoMore) {
    Hold({});
    StageBattleComponent::instance().ResetUserData();
    // A dropped manager that still heard the clock would add a second refresh.
    EXPECT_EQ(Tick(), 1);
    EXPECT_THAT(TextsAt("Task/Tasks"), SizeIs(3));
}

TEST_F(TaskManagerTest, ASavedListKeepsEachTaskOnceAndThreeAtMost) {
    // The second 1-2-1, the 9-9-9 and, with three already held, the 1-1-1 are dropped, with a
    // warning for each in that order.
    Hold({"1-2-1", "1-2-1", "9-9-9", "1-3-1", "1-6-1", "1-1-1"});
    EXPECT_THAT(held(), ElementsAre("1-2-1", "1-3-1", "1-6-1"));
    Texts warnings;
    std::ranges::copy_if(TakeOutput(), std::back_inserter(warnings),
                         [](const std::string& line) { return line.find(R"("log":"warning")") != std::string::npos; });
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(R"(\"1-2-1\")"), HasSubstr(R"(\"9-9-9\")"), HasSubstr(R"(\"1-1-1\")")));
}

TEST_F(TaskManagerTest, TheTierLimitsTheDrawButNotWhatCanBeCompleted) {
    // These achievements give tier 2, so both free places get tasks of that tier.
    TextsAt("Achievement/achievements") = {"15-2", "1-3", "15-3"};
    Hold({"1-2-1"});
    Tick();
    EXPECT_THAT(held(), ElementsAre("1-2-1", StartsWith("2-"), StartsWith("2-")));

    PlaySummary play = Victory();
    play.evaluateNum = GRADE_A;
    EXPECT_THAT(Complete(play), ElementsAre("1-2-1"));
}

TEST_F(TaskManagerTest, ASumSlidesOverTheLatestPlaysAndCountsTheLastTwice) {
    Hold({"1-3-2"});
    const auto win = [](const char* song, int hits) {
        PlaySummary play = Victory(song);
        play.hitCount = hits;
        const Texts completed = Complete(play);
        EXPECT_THAT(Complete(play, true), IsEmpty());
        return completed;
    };
    // Two plays with the last counted twice give 101+39+39 = 179, then 39+70+70 = 179, then
    // 70+55+55 = 180, which completes the task. The first play alone does not, though 101 doubled
    // is 202.
    EXPECT_THAT(win("0-0", 101), IsEmpty());
    EXPECT_THAT(win("0-1", 39), IsEmpty());
    EXPECT_THAT(win("0-2", 70), IsEmpty());
    EXPECT_THAT(win("0-3", 55), ElementsAre("1-3-2"));
    EXPECT_THAT(Streak("1-3-2"), IsEmpty());
}

TEST_F(TaskManagerTest, AStreakWhoseSumPassesTheLargestIntStopsThere) {
    // Wrapped past the largest int, either sum would come out far below nothing: a lot of hits would fall short, and a
    // lot of misses would count as few.
    Hold({"1-3-2", "1-8-1"});
    const int top = std::numeric_limits<int>::max();
    for (const std::string uid : {"1-3-2", "1-8-1"})
        PlayerData::GetList("Task/" + uid)->items.push_back(Datas::Data::Of({{"uid", "0-91"}, {"count", top}}));
    EXPECT_THAT(Complete(Victory("0-0")), ElementsAre("1-3-2"));
}

TEST_F(TaskManagerTest, AStreakIsCutByARepeatAndBrokenOnlyAtTheExit) {
    Hold({"2-1-1"});
    // The charts are 0-51, 0-52 and 0-51 again; the repeat drops the streak up to the first 0-51
    // and leaves 0-52, 0-51.
    for (const int difficulty : {EASY, HARD, EASY})
        Complete(Victory("0-5", difficulty, 4));
    // Saved so that each StartGame below brings back the same streak for the next breaker.
    DataManager::instance().Save();

    for (const PlaySummary& breaker : {Death(10), Victory("0-0", EASY, 3)}) {
        StartGame();
        Complete(breaker);
        EXPECT_THAT(Streak("2-1-1"), ElementsAre("0-52", "0-51"));
        Complete(breaker, true);
        EXPECT_THAT(Streak("2-1-1"), IsEmpty());
    }
}

} // namespace
} // namespace GameLogic
