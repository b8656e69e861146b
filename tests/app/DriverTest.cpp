/*
 * Tests the command driver that plays the game for the tests: timing, key and touch input, errors
 * and edits to variables. Commands run through `Play`, and a wrong one is thrown as
 * `Drive::CommandError`, while logged errors are collected until `TakeErrors` fetches them.
 */
#include "engine/core/List.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/input/Stopwatch.h"
#include "foundation/data/DataManager.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

using namespace Engine;
using testing::HasSubstr;
using DriverTest = GameTest;

TEST_F(DriverTest, AtStopsBetweenFramesAndTheLaneKeysFitBothLayouts) {
    m_Options.host.frameRate = 30;
    Play("wait 0.25");
    Stopwatch battle;
    battle.Start();
    const Milliseconds start = Service<Clock>().now();
    // `at` counts on this clock. It refers to the local stopwatch, so the game is stopped before
    // the test returns.
    driver().battleClock = [&] { return battle.elapsedMilliseconds(); };

    // Frames at 30 fps are 33.3 ms apart, so 1007 ms falls between two of them.
    Play("at 1007\nkey F down\nkey J down # a chord");
    EXPECT_EQ(host().now(), start + 1007);
    EXPECT_THROW(Play("at 1006"), Drive::CommandError);

    Play("wait 0.1");
    const std::vector<Touch>& touches = Service<Input>().touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_TRUE(touches[0].position.x < 640 && touches[0].position.y > 360) << "air is left, and up";
    EXPECT_TRUE(touches[1].position.x > 640 && touches[1].position.y < 360) << "ground is right, and down";
    StopGame();
}

TEST_F(DriverTest, AScriptStartsOnTheFirstScreenAsThePlayerSeesIt) {
    Play("until clickable BtnStart\nclick BtnStart\nwait 0.1");
    EXPECT_THAT(TakeOutput(), testing::Contains(HasSubstr("UI/DisableTouch")));
}

TEST_F(DriverTest, AWrongCommandFailsAndNamesItsLine) {
    for (const char* line : {"dance", "wait", "wait soon", "wait -1", "wait 1 2", "key Nope down", "key J",
                             "touch 0 up", "touch 0 down 5", "answer Yes", "until nothing"}) {
        EXPECT_THAT([&] { Play(line); }, testing::ThrowsMessage<Drive::CommandError>(testing::StartsWith(line)));
    }
}

TEST_F(DriverTest, AStrictRunFailsOnALoggedError) {
    m_Options.isStrict = true;
    Play("wait 0.1");
    Log::Error("The lantern is out");
    // The error was logged between two calls, so the next one fails on it. It also stays in the
    // log to be taken.
    EXPECT_THROW(Play("wait 0.1"), Drive::CommandError);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("The lantern is out"));
}

TEST_F(DriverTest, SettingAListEditsTheOneThatTheGameHolds) {
    Play("wait 0.1");
    // Fetched before the edit, so that replacing the list would leave this one unchanged and fail
    // the checks below.
    const Value held = QuilloTools::DataManager::instance().GetVariable("Task/Tasks")->result();
    Play("set Task/Tasks [\"1-1-1\"]");
    const auto* tasks = dynamic_cast<const ListBase*>(held.object());
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->count(), 1u);
    EXPECT_EQ(tasks->ValueAt(0).ToString(), "1-1-1");
    StopGame();
}

} // namespace
} // namespace GameLogic
