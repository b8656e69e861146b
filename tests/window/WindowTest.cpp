/*
 * Checks on a real window that key presses and clicks keep the time they arrived, even when a
 * frame blocks. One listener collects the touches that begin or end, with the clock's reading;
 * another runs the simulated player inside the third frame and quits at the thirtieth.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

/// A player who widens the window, taps J for 0.2 s and clicks, 0.3 s later, near the upper left corner.
constexpr const char* PLAYER =
    "xdotool search --sync --onlyvisible --name Vorlaine windowsize --sync %1 800 400 "
    "mousemove --sync --window %1 100 50 sleep 0.2 keydown j sleep 0.2 keyup j sleep 0.3 click 1 sleep 0.2";

struct Change {
    Touch touch;
    Milliseconds moment;
};

TEST(WindowTest, StampsRealInputAsItArrivesWhileAFrameIsStuck) {
    if (!std::getenv("VORLAINE_TEST_DISPLAY"))
        GTEST_SKIP() << "It presses real keys, so CTest runs it on a display of its own.";

    DesktopHost host({.title = "Vorlaine", .width = 640, .height = 360});
    const GameLogic::Game game({});

    std::vector<Change> changes;
    FrameLoop::On(FramePhase::BeforeFixedStep).Add([&] {
        for (const Touch& touch : Service<Input>().touches()) {
            if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended)
                changes.push_back({touch, Service<Clock>().now()});
        }
    });
    int frames = 0;
    FrameLoop::On(FramePhase::FrameEnd).Add([&] {
        if (++frames == 3) {
            // Blocks the loop for the whole script, so the input piles up during this one frame.
            // The frames left until 30 give it time to be handled.
            EXPECT_EQ(std::system(PLAYER), 0);
        }
        if (frames == 30)
            Service<Application>().Quit();
    });
    host.Run();

    EXPECT_EQ(Service<Screen>().size(), Vec2(800, 400));
    // Key down, key up, button down, button up. It must stop the test on a mismatch, as the lines
    // below index the list.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_TRUE(changes[0].touch.isFromKey);
    // The margins allow for a busy machine. Stamped by the frame, all four would share one moment.
    EXPECT_THAT(changes[1].moment - changes[0].moment, AllOf(Ge(100), Lt(1000)));
    EXPECT_THAT(changes[2].moment - changes[1].moment, AllOf(Ge(150), Lt(1000)));
    EXPECT_NEAR(changes[2].touch.position.x, 100, 1);
    // The click is 50 below the top of a window 400 high and y counts upwards, so 400 - 50 = 350;
    // at the old height of 360 it would be 310.
    EXPECT_NEAR(changes[2].touch.position.y, 350, 1);
}

} // namespace
} // namespace Engine
