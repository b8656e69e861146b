/*
 * Tests held notes, from the press on the head through the hold to the release. Each test builds a
 * chart, drives touches with `Down` and `Up` at battle times in milliseconds, or only lets the
 * time pass, and reads combo, misses, health, animation or the objects left on stage. Times must
 * be given in rising order, because the battle clock can't be run backwards.
 */
#include "actors/ActorTest.h"
#include "actors/notes/LongPressController.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace GameLogic {
namespace {

using testing::IsEmpty;

using LongPressTest = ActorTest;

// Each press also leaves the stage once it is over, whatever became of it: a node left switched on would cost every
// frame to the end of the song.
TEST_F(LongPressTest, HeldThroughItAddsTwoToTheComboAndReleasedEarlyItOnlyResetsIt) {
    // The press lasts from 3000 to 4000. Letting go at 3900 still counts as holding it through,
    // while 3400 fails it. The combo of 3 is 1 for the tapped note plus 2 for the press.
    const struct {
        int release;
        int combo;
    } cases[] = {{4300, 3}, {4000, 3}, {3900, 3}, {3400, 0}};
    for (const Lane lane : {Ground, Air}) {
        for (const auto& [release, combo] : cases) {
            SCOPED_TRACE(fmt::format("lane {}, released at {}", static_cast<int>(lane), release));
            StartBattle(Notes(Ground, "01", {2000}) + LongNote(lane, "0F", 3000, 4000));
            Tap(Ground, 2000);
            Down(lane, 3000);
            At(3300);
            EXPECT_EQ(girlAnimation(), lane == Air ? "AirPress" : "Press");
            EXPECT_EQ(girl().IsAir(), lane == Air);
            Up(lane, release);

            At(5000);
            EXPECT_EQ(stage().GetCombo(), combo);
            EXPECT_EQ(tally().GetComboMiss(), combo == 0);
            EXPECT_EQ(tally().GetLongPressFinishCount(), combo > 0);
            EXPECT_EQ(LongPressController::GetSac(lane == Air)->IsLongPressAlpha(), combo == 0);
            EXPECT_EQ(runner().GetHp(), 300);
            EXPECT_EQ(girlAnimation(), "Run");
            EXPECT_FALSE(girl().IsAir() || girl().IsJumpingAction());
            EXPECT_THAT(NotesOnStage(), IsEmpty());
        }
    }
}

TEST_F(LongPressTest, BothEndsOfTheBarArriveOnTime) {
    StartBattle(LongNote(Air, "0F", 3000, 5500));
    const auto markerAt = [&](int time, std::string_view name) {
        At(time);
        return ObjectOf(1)->FindDescendant(name)->transform().position();
    };
    // A braced list is evaluated left to right, so the clock moves from 3000 to 5500 and never
    // back.
    for (const Vec3 marker : {markerAt(3000, "marker_top"), markerAt(5500, "marker_end")}) {
        EXPECT_NEAR(marker.x, -3.88f, 0.15f);
        EXPECT_NEAR(marker.y, 1.15f, 0.01f);
    }
}

TEST_F(LongPressTest, FailingAPressAtTimeZeroLeavesTheLanesOtherPressesAlone) {
    StartBattle(LongNote(Ground, "0F", 0, 500) + LongNote(Ground, "0F", 2000, 2500));
    // With a press at time zero the battle clock runs 1500 ms ahead of the chart, so the second
    // press is due at 3500 on it.
    constexpr int LEAD_IN = 1500;
    Down(Ground, 2000 + LEAD_IN);
    Up(Ground, 2600 + LEAD_IN);
    EXPECT_EQ(tally().GetComboMiss(), 1);
    EXPECT_EQ(stage().GetCombo(), 2);
}

TEST_F(LongPressTest, AFailedPressMissesEveryNodeHeadIncludedAndTakesNoLateTap) {
    // In turn: no touch at all, a head struck on time but let go after 400 of the 1000 ms, and a
    // touch 110 ms late that lasts 10 ms. Each loses both nodes but counts as one break.
    const struct {
        int down;
        int up;
    } cases[] = {{-1, -1}, {3000, 3400}, {3110, 3120}};
    for (const auto& [down, up] : cases) {
        SCOPED_TRACE(fmt::format("down at {}, up at {}", down, up));
        StartBattle(LongNote(Ground, "0F", 3000, 4000));
        if (down > 0) {
            Down(Ground, down);
            Up(Ground, up);
        }
        At(4500);
        EXPECT_EQ(ResultOf(Ground, 3000), JudgeResult::Miss);
        EXPECT_EQ(ResultOf(Ground, 4000), JudgeResult::Miss);
        EXPECT_EQ(stage().GetCombo(), 0);
        EXPECT_EQ(tally().GetComboMiss(), 1);
        EXPECT_THAT(NotesOnStage(), IsEmpty());
    }
}

TEST_F(LongPressTest, AHeartOnAPressHealsOnce) {
    StartBattle("#00334:0F\n#00434:0F\n");
    runner().AddHp(-250);
    Down(Ground, 3000);
    Up(Ground, 4100);
    // 300 - 250 leaves 50, and one heart adds 80. Healing at both ends would give 210.
    EXPECT_EQ(runner().GetHp(), 130);
}

TEST_F(LongPressTest, HerShadowStrikesTheOtherLaneWhileSheHolds) {
    StartBattle(LongNote(Ground, "0F", 3000, 5000) + Notes(Air, "01", {3500, 3750}));
    Down(Ground, 3000);
    TapAll(Air, {3500, 3750});
    EXPECT_EQ(CountOf("BattleShadow/OnUpHitStart"), 1);
    EXPECT_EQ(CountOf("BattleShadow/OnUpHitPerfect"), 1);
    EXPECT_TRUE(girl().girlGhost->activeSelf());
    EXPECT_EQ(girlAnimation(), "Press");
    At(4500);
    EXPECT_FALSE(girl().girlGhost->activeSelf());
    Up(Ground, 5100);
    // Two for the press and one for each note in the other lane.
    EXPECT_EQ(stage().GetCombo(), 4);
}

TEST_F(LongPressTest, SheCanFallWhileHoldingAndTheStageEndsCleanly) {
    StartBattle(LongNote(Ground, "0F", 3000, 5000) + Notes(Ground, "01", {4000}) + LongNote(Air, "0F", 6000, 7000));
    // With 10 left, the note at 4000 is fatal, since the finger that holds the press does not
    // strike it.
    runner().AddHp(-290);
    Down(Ground, 3000);
    At(4500);
    EXPECT_EQ(CountOf("Battle/OnFail"), 1);
    EXPECT_EQ(girlAnimation(), "");
    // Touches after the fall must not start a press, and the one under way when she fell must not
    // linger either.
    Down(Air, 6000);
    Play("wait 3");
    Up(Ground, 9000);
    Up(Air, 9000);
    EXPECT_FALSE(BattleEnemyManager::instance().IsPressing());
}

} // namespace
} // namespace GameLogic
