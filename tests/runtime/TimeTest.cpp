/*
 * Drives loops, timers and delayed tasks with a controlled clock and checks when, how often and in
 * what order their callbacks run. Loop and task tests advance by frames or by pumping the manager
 * directly, while timer tests let the host run for a number of milliseconds or stall. Callbacks
 * append to a local string, list or counter, so one comparison covers both order and count. The
 * managers are shared instances, so a name registered early in a test stays taken until its loop
 * ends or is removed.
 */
#include "engine/core/Errors.h"
#include "engine/scene/Time.h"
#include "runtime/RuntimeTest.h"
#include "runtime/time/CoroutineManager.h"
#include "runtime/time/TimerManager.h"

namespace QuilloTools {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using LoopType = LoopManager::LoopType;

using LoopTest = RuntimeTest;

// The loop keeps the 0.02 s step from its registration although later frames last 0.005 s. Its run
// times are 0.02, 0.04 and 0.06; the last one passes the lifetime of 0.05, so the fourth frame
// calls only the other loop.
TEST_F(LoopTest, RunsOnTheStepItWasMadeWithUntilJustPastItsLifetime) {
    m_FrameSeconds = 0.02;
    Start();
    std::vector<float> runTimes;
    int laterCalls = 0;
    LoopManager& loops = LoopManager::instance();
    loops.RegLoop(
        "Short", [&](float runTime) { runTimes.push_back(runTime); }, LoopType::Update, 0.05f);
    loops.RegLoop([&](float) { ++laterCalls; }, LoopType::Update);

    m_FrameSeconds = 0.005;
    RunFrames(4);
    EXPECT_THAT(runTimes, ElementsAre(FloatEq(0.02f), FloatEq(0.04f), FloatEq(0.06f)));
    EXPECT_EQ(laterCalls, 4);

    // A name that is still taken would ignore this registration, as the second "c" in the next
    // test shows, and the flag would stay false.
    bool isNameFree = false;
    loops.RegLoop(
        "Short", [&](float) { isNameFree = true; }, LoopType::Update);
    RunFrames();
    EXPECT_TRUE(isNameFree);
}

TEST_F(LoopTest, ChangesAndFailuresDuringAPumpSkipNobody) {
    LoopManager& loops = LoopManager::instance();
    std::string calls;
    loops.RegLoop("a", [&](float) { calls += 'a'; });
    // The first pump gives "acd": "b" removes "a" and itself, adds "d" and throws, yet "c" still
    // runs and "d" joins the same pump. The second pump adds "cd".
    loops.RegLoop("b", [&](float) {
        loops.UnregLoop("a");
        loops.UnregLoop("b");
        loops.RegLoop("d", [&](float) { calls += 'd'; });
        throw RangeError("too far");
    });
    loops.RegLoop("c", [&](float) { calls += 'c'; });
    // The name is taken, so this callback never runs. Pausing the loop that comes back leaves the
    // registered "c" running.
    loops.RegLoop("c", [&](float) { calls += '!'; })->isPause = true;

    loops.LoopFixedUpdate();
    loops.LoopFixedUpdate();
    EXPECT_EQ(calls, "acdcd");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too far")));
}

TEST_F(LoopTest, ANameMayServeBothKindsAndIsRemovedPerFrameFirst) {
    LoopManager& loops = LoopManager::instance();
    std::string calls;
    loops.RegLoop(
        "Both", [&](float) { calls += 'u'; }, LoopType::Update);
    loops.RegLoop(
        "Both", [&](float) { calls += 'f'; }, LoopType::FixedUpdate);
    const auto pump = [&] {
        loops.LoopUpdate();
        loops.LoopFixedUpdate();
    };

    pump();
    // Removes the Update loop only, so the next pump adds just "f". The second call removes the
    // FixedUpdate loop, and the last pump adds nothing.
    loops.UnregLoop("Both");
    pump();
    loops.UnregLoop("Both");
    pump();
    EXPECT_EQ(calls, "uff");
}

class TimerTest : public RuntimeTest {
protected:
    TimerTest() { MainManager::instance(); }

    void Pass(Milliseconds time) { host().RunUntil(host().now() + time); }
};

TEST_F(TimerTest, CatchesUpAllStepsAndThenAllEvents) {
    Time::setFixedDeltaTime(0.02f);
    std::string calls;
    const auto timer = Timer::Create("Beat", LoopType::FixedUpdate, 0);
    const auto step = timer->AddTickEvent([&](int tick) { calls += std::to_string(tick); }, -1);
    // Adding the same step again doesn't double it: each tick number appears once in the result.
    timer->AddTickEvent(step, -1);
    timer->AddTickEvent([&](int) { calls += 'E'; }, 0.05f);
    // At 0.02 s a step, 0.05 s is 2.5 steps and 0.04 s is 2. Only the callback added first is
    // expected to run.
    timer->AddTickEvent([&](int) { calls += '!'; }, 0.04f);
    timer->Play();

    // The flag alone keeps the manager from looking, while the stopwatch runs on.
    timer->isPause = true;
    Pass(95);
    timer->isPause = false;
    // After 95 ms the ticks at 0, 20, 40, 60 and 80 ms are due, which gives 0 to 4. The timed
    // event comes after all of them, although its time lies between two of the steps.
    timer->Tick();
    EXPECT_EQ(calls, "01234E");

    timer->RemoveTickEvent(step);
    calls.clear();
    Pass(100);
    EXPECT_EQ(calls, "");
}

TEST_F(TimerTest, ADelayRunsOnceEvenAfterAStallLongerThanItsLifetime) {
    for (const Milliseconds stall : {0, 5000}) {
        int calls = 0;
        const std::string uid = TimerManager::instance().Delay([&] { ++calls; }, 0.5f)->uid();
        Pass(450);
        EXPECT_EQ(calls, 0);
        host().Stall(stall);
        Pass(1200);
        EXPECT_EQ(calls, 1) << stall;
        // Looking up the uid shows that the manager has dropped the finished timer.
        EXPECT_FALSE(TimerManager::instance()[uid]);
    }
}

TEST_F(TimerTest, TheApplicationClockFollowsRealTimeThroughAStall) {
    MainManager& main = MainManager::instance();
    const DateTime start = main.dateTime;
    std::vector<double> seconds;
    main.onTimeChanged.Add([&](DateTime now) { seconds.push_back((now - start).totalSeconds()); });

    Pass(1500);
    host().Stall(60'000);
    Pass(1000);
    // The first report comes at 1 s. The stall ends at 61.5 s, and the next report comes at 62 s,
    // with no burst for the seconds that were missed.
    EXPECT_THAT(seconds, ElementsAre(testing::DoubleNear(1, 0.05), testing::DoubleNear(62, 0.05)));
}

using DelayedTaskTest = RuntimeTest;

TEST_F(DelayedTaskTest, ADecimalDelayCountsFixedStepsWithHalvesToEven) {
    const struct {
        Decimal seconds;
        // The numbers fit a step of 0.01 s: 1.5 and 2.5 steps both become 2, and 3.5 becomes 4. A
        // delay shorter than one step doesn't wait, so 0.9 gives 0 and not 1.
        int steps;
    } cases[] = {{0.005_dec, 0}, {0.009_dec, 0}, {0.015_dec, 2}, {0.025_dec, 2}, {0.035_dec, 4}};
    Start();
    int steps = 0;
    LoopManager::instance().RegLoop([&](float) { ++steps; });

    for (const auto& [seconds, expected] : cases) {
        // Tells a task that never ran from one that ran after 0 steps.
        int waited = -1;
        steps = 0;
        CoroutineManager::instance().Delay([&] { waited = steps; }, seconds);
        RunFrames(8);
        EXPECT_EQ(waited, expected) << seconds.ToString();
    }
}

TEST_F(DelayedTaskTest, FrozenTimeDoesNotCount) {
    Start();
    CoroutineManager& tasks = CoroutineManager::instance();
    std::string done;
    tasks.Delay([&] { done += "seconds "; }, 1.f);
    RunFor(0.5);

    tasks.isCoroutineActive = false;
    tasks.Delay([&] { done += "steps "; }, 3, true);
    tasks.StartCoroutine([&] { done += "condition "; }, [] { return true; });
    RunFor(5);
    EXPECT_EQ(done, "");

    tasks.isCoroutineActive = true;
    // The 5 frozen seconds don't count: 0.5 + 0.45 is still short of the 1 s delay, and the last
    // 0.1 s passes it.
    RunFor(0.45);
    EXPECT_EQ(done, "condition steps ");
    RunFor(0.1);
    EXPECT_EQ(done, "condition steps seconds ");
}

} // namespace
} // namespace QuilloTools
