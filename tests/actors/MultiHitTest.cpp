/*
 * Tests notes that take many hits, where the number and timing of the taps give the result. Each
 * test taps in or around the note's span and reads the judgement at the note's start time.
 * Afterwards the camera, the hit count and her animation must be back at rest, since the shared
 * singletons would carry anything left over into the next note or battle.
 */
#include "actors/ActorTest.h"
#include "actors/notes/MultHitEnemyController.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "runtime/config/ConstanceManager.h"

namespace GameLogic {
namespace {

class MultiHitTest : public ActorTest {
protected:
    void ExpectAllAtRest() {
        EXPECT_EQ(Camera::main()->orthographicSize(), 3.75f);
        EXPECT_EQ(Camera::main()->transform().position().x, 0);
        EXPECT_EQ(MultHitEnemyController::shared().hitCount, 0);
        EXPECT_FALSE(BattleEnemyManager::instance().isMulHitting);
        EXPECT_FALSE(girl().IsAir() || girl().IsJumpingAction());
        EXPECT_EQ(girlAnimation(), "Run");
    }
};

// Two seconds ask for 6 hits, 10 for a Perfect, and 20 to end it at once.
TEST_F(MultiHitTest, TheNumberOfHitsDecidesTheResult) {
    // The count is not all: 8 taps spread over 1820 ms end as Great, while 7 within 600 ms
    // followed by nothing end as Perfect yet break the combo. Health of 260 is 300 less one blow
    // of 40.
    const struct {
        const char* story;
        std::vector<int> taps;
        JudgeResult result;
        int hp;
        int breaks;
    } cases[] = {
        {"never struck", {}, JudgeResult::Miss, 260, 1},
        {"given up early", Every(100, 3), JudgeResult::Miss, 260, 1},
        {"one short, which is granted", Every(450, 5), JudgeResult::Great, 300, 0},
        {"two short of a Perfect", Every(260, 8), JudgeResult::Great, 300, 0},
        {"one short of a Perfect", Every(230, 9), JudgeResult::Perfect, 300, 0},
        {"enough, then given up", Every(100, 7), JudgeResult::Perfect, 300, 1},
        {"sent flying", Every(50, 22), JudgeResult::Perfect, 300, 0},
    };
    for (const auto& [story, taps, result, hp, breaks] : cases) {
        SCOPED_TRACE(story);
        StartBattle(LongNote(Ground, "0G", 3000, 5000));
        TapAll(Ground, taps);
        At(6500);
        EXPECT_EQ(ResultOf(Ground, 3000), result);
        EXPECT_EQ(runner().GetHp(), hp);
        EXPECT_EQ(tally().GetComboMiss(), breaks);
        EXPECT_FALSE(ObjectOf(1)->activeSelf());
        ExpectAllAtRest();
    }
}

TEST_F(MultiHitTest, AShortOneFirstStruckAfterItsEndIsResolvedAtOnce) {
    Prepare(LongNote(Ground, "0G", 3000, 3050));
    // Set after `Prepare` and before `Enter`, so that the battle starts with it.
    ConstanceManager::instance().Override("mulHitHighThreshold", "100");
    stage().Enter(0);
    // This is 50 ms after the note's end, and the single hit both starts and resolves it.
    Tap(Ground, 3100);
    At(4000);
    EXPECT_EQ(ResultOf(Ground, 3000), JudgeResult::Perfect);
    ExpectAllAtRest();
}

TEST_F(MultiHitTest, ARestartInTheMiddleOfAHoldLeavesNothingBehind) {
    StartBattle(LongNote(Air, "0F", 2000, 4000) + LongNote(Ground, "16", 7000, 8000));
    Down(Air, 2000);
    At(2500);
    stage().Pause();
    // The finger is lifted while the stage is paused, so the hold is cut off without a release
    // during play.
    Play("touch 1 up\nwait 0.5");
    stage().ReEnter();
    AwaitBattle();
    EXPECT_FALSE(BattleEnemyManager::instance().IsPressing());

    // The restart sets the battle clock back, so the chart's times apply afresh.
    Down(Air, 2000);
    Up(Air, 4100);
    TapAll(Ground, Every(120, 5, 7000));
    EXPECT_LT(Camera::main()->orthographicSize(), 3.2f);
    EXPECT_EQ(SpineActionController::CurrentAnimationName(BOSS_ACTOR), "multi_atk_hurt");
    At(7600);
    EXPECT_EQ(girlAnimation(), "MultiHit");
    TapAll(Ground, {7700, 7900});
    At(9000);
    EXPECT_EQ(ResultOf(Ground, 7000), JudgeResult::Perfect);
    EXPECT_EQ(tally().GetComboMiss(), 0);
    ExpectAllAtRest();
}

} // namespace
} // namespace GameLogic
