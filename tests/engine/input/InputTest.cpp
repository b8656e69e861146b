/*
 * Checks that presses keep their own time and order, however the frames fall. Tests push touches
 * and keys with a time in milliseconds and let the host run; a Sampler component in the scene then
 * notes what game code sees in its fixed steps and in its frames. The notes are compared with a
 * list built while pushing. The timing tests run once for each of several frame rates.
 */
#include "engine/input/Input.h"

#include "engine/core/Service.h"
#include "engine/input/Stopwatch.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Kind = TouchEvent::Kind;

/// Looks at the touches as a battle does: in fixed steps, once for each frame number, with a stopwatch.
class Sampler : public Component {
public:
    Stopwatch stopwatch;
    std::vector<std::string> seenInSteps;
    std::vector<TouchPhase> seenInFrames;
    int steps = 0;

protected:
    void FixedUpdate() override {
        ++steps;
        ReadStopwatch();
        // Several steps can share a frame number, and a second look would note the same touch
        // twice.
        if (std::exchange(m_FrameCount, Time::frameCount()) == Time::frameCount())
            return;
        for (const Touch& touch : Service<Input>().touches()) {
            // Remembers for each finger whether it was held at the last look. A touch must be seen
            // as held between its beginning and its end, even when a tap is shorter than a frame.
            const bool wasHeld = std::exchange(m_IsHeld[touch.fingerId], touch.phase == TouchPhase::Stationary);
            if (touch.phase != TouchPhase::Stationary) {
                const char* phase = touch.phase == TouchPhase::Began ? "began" : "ended";
                seenInSteps.push_back(fmt::format("{} {} at {}", touch.fingerId, phase, m_Reading));
            }
            EXPECT_TRUE(wasHeld || !touch.isOver()) << "a touch ended without having been held";
        }
    }

    void Update() override {
        ReadStopwatch();
        for (const Touch& touch : Service<Input>().touches())
            seenInFrames.push_back(touch.phase);
    }

private:
    void ReadStopwatch() {
        // The reading may stand still between two looks but must not fall, even though steps are
        // given the times of touches within the frame.
        EXPECT_GE(stopwatch.elapsedMilliseconds(), m_Reading) << "the stopwatch ran back";
        m_Reading = stopwatch.elapsedMilliseconds();
    }

    int m_FrameCount = -1;
    Milliseconds m_Reading = 0;
    std::map<int, bool> m_IsHeld;
};

class InputTest : public EngineTest {
protected:
    // The members are built before this body runs, so the sampler is there. Started at the outset,
    // its stopwatch shows the same milliseconds as the host's clock.
    InputTest() { m_Sampler->stopwatch.Start(); }

    void Finger(Kind kind, int id) { m_Input.PushTouch({kind, id, {100, 100}, host().now()}); }

    Input& m_Input = Service<Input>();
    Handle<Sampler> m_Sampler = GameObject::Create("Sampler")->AddComponent<Sampler>();
};

class InputTimingTest : public InputTest, public testing::WithParamInterface<int> {
protected:
    InputTimingTest() { Service<Application>().setTargetFrameRate(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, InputTimingTest, testing::Values(30, 60, 70, 144, 240),
                         testing::PrintToStringParamName());

TEST_P(InputTimingTest, SeesEveryShortTapAtItsOwnMillisecondWhereverItFallsInAFrame) {
    std::vector<std::string> expected;
    // Steps of 101 move each tap one millisecond further within the 10 of a fixed step: 100, 201,
    // 302 and so on.
    for (Milliseconds moment = 100; moment < 5000; moment += 101) {
        host().RunUntil(moment);
        Finger(Kind::Down, 0);
        host().RunUntil(moment + 1);
        Finger(Kind::Down, 1);
        host().RunUntil(moment + 3);
        Finger(Kind::Up, 0);
        Finger(Kind::Up, 1);
        expected.push_back(fmt::format("0 began at {}", moment));
        expected.push_back(fmt::format("1 began at {}", moment + 1));
        expected.push_back(fmt::format("0 ended at {}", moment + 3));
        expected.push_back(fmt::format("1 ended at {}", moment + 3));
    }
    host().RunUntil(5200);

    EXPECT_EQ(m_Sampler->seenInSteps, expected);
    // Each round adds two beginnings and two ends, so half of the expected notes are of each kind.
    EXPECT_EQ(std::ranges::count(m_Sampler->seenInFrames, TouchPhase::Began), std::ssize(expected) / 2);
    EXPECT_EQ(std::ranges::count(m_Sampler->seenInFrames, TouchPhase::Ended), std::ssize(expected) / 2);
    // There is one step for every 10 milliseconds, so a clock at 5200 means 520 steps.
    EXPECT_EQ(m_Sampler->steps, Service<Clock>().now() / 10) << "presses must neither add steps nor take any";
}

TEST_P(InputTimingTest, LosesNoPressAndNoStepInAStall) {
    host().RunUntil(100);
    std::vector<std::string> expected;
    for (int tap = 0; tap < 40; ++tap) {
        // No frame runs during a stall, so all 40 taps wait for the single frame at the end, which
        // must still give each its own time.
        host().Stall(27);
        Finger(Kind::Down, 0);
        expected.push_back(fmt::format("0 began at {}", host().now()));
        host().Stall(23);
        Finger(Kind::Up, 0);
        expected.push_back(fmt::format("0 ended at {}", host().now()));
    }
    host().RunFrame();

    EXPECT_EQ(m_Sampler->seenInSteps, expected);
    // 100 milliseconds and 40 taps of 27 + 23 make 2100, or 210 steps; the last frame may shift
    // that by one.
    EXPECT_NEAR(m_Sampler->steps, 210, 1);
}

TEST_F(InputTest, ShowsAKeyTapShorterThanAFrameAsPressedThenReleased) {
    m_Input.PushKey(Key::Escape, true, 1);
    m_Input.PushKey(Key::Escape, false, 2);
    m_Input.PushKey(Key::Left, true, 3);

    // Press and release both came before this frame, so the release is kept back for the next one.
    host().RunFrame();
    EXPECT_TRUE(m_Input.WasButtonPressed("Cancel"));
    host().RunFrame();
    EXPECT_FALSE(m_Input.WasButtonPressed("Cancel"));
    EXPECT_TRUE(m_Input.WasButtonReleased("Cancel"));
    host().RunFrame();
    EXPECT_FALSE(m_Input.WasButtonReleased("Cancel"));
    EXPECT_EQ(m_Input.GetAxisRaw("Horizontal"), -1);
    EXPECT_EQ(m_Input.touchCount(), 0);
}

TEST_F(InputTest, MakesEachBoundKeyAFingerOfItsOwn) {
    m_Input.BindKeyToTouch(Key::D, {0.25f, 0.75f});
    m_Input.BindKeyToTouch(Key::F, {0.25f, 0.75f});
    m_Input.PushKey(Key::D, true, 1);
    m_Input.PushKey(Key::F, true, 2);
    m_Input.PushKey(Key::D, false, 3);
    host().RunUntil(100);

    ASSERT_EQ(m_Input.touchCount(), 1);
    EXPECT_TRUE(m_Input.touches()[0].isFromKey);
    // A quarter of 1280 and three quarters of 720. Both keys press the same spot, yet letting go
    // of D leaves the finger of F down.
    EXPECT_EQ(m_Input.touches()[0].position, Vec2(320, 540));
}

TEST_F(InputTest, StopwatchCountsOnlyWhileItRuns) {
    Stopwatch stopwatch;
    std::vector<Milliseconds> readings;
    // A second Start neither restarts nor pauses the count, Restart counts on from zero, and Reset
    // goes to zero and stops.
    for (const auto action : {&Stopwatch::Start, &Stopwatch::Stop, &Stopwatch::Start, &Stopwatch::Start,
                              &Stopwatch::Restart, &Stopwatch::Reset}) {
        (stopwatch.*action)();
        RunFor(0.1);
        readings.push_back(stopwatch.elapsedMilliseconds());
    }
    EXPECT_THAT(readings, ElementsAre(100, 100, 200, 300, 100, 0));
}

} // namespace
} // namespace Engine
