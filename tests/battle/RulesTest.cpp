/*
 * Checks the rules that turn results into score, grade, fever, victory and failure. Some tests
 * play a chart and follow the events to the end of the stage; others fill the gauge or the tally
 * directly to reach a limit without playing up to it.
 */
#include "battle/effects/FeverEffectManager.h"
#include "battle/rules/FeverManager.h"
#include "engine/scene/GameObject.h"
#include "support/BattleTest.h"

namespace GameLogic {
namespace {

using RulesTest = BattleTest;

TEST_F(RulesTest, TwentyPerfectsAreAFullComboAndTheTopGrade) {
    const std::vector<int> times = Every(400, 20);
    StartBattle(Notes(Ground, "01", times));
    TapAll(Ground, times);
    Play("wait 8");

    // Twenty Perfects at 100 make 2000; the other 120 come from the combo bonus.
    EXPECT_EQ(tally().GetScore(), 2120);
    EXPECT_EQ(stage().evaluate, "ss");
    EXPECT_EQ(CountOf("Battle/OnCombo10"), 2);
    ASSERT_EQ(CountOf("UI/OnFullCombo"), 1);
    ASSERT_EQ(CountOf("Battle/OnVictory"), 1);
    EXPECT_NEAR(TimesOf("Battle/OnVictory")[0] - TimesOf("UI/OnFullCombo")[0], 2000, 30);
}

// Misses cost 30 each of 300. Nine have fallen by 20000, which leaves 30, and the tenth note, at
// 21000, is missed once its 130 ms have passed, hence the failure near 21.13 s. The longer song
// keeps the stage running until then.
TEST_F(RulesTest, TenMissesLoseTheStageOnce) {
    m_SongSeconds = 26;
    StartBattle(Notes(Ground, "01", Every(2000, 11)));
    At(20000);
    EXPECT_EQ(runner().GetHp(), 30);
    EXPECT_EQ(CountOf("Battle/OnFail"), 0);

    At(22000);
    runner().AddHp(0); // as a music item does that pays out late
    Play("wait 8");
    EXPECT_EQ(CountOf("Battle/OnFail"), 1);
    EXPECT_EQ(CountOf("Battle/OnVictory"), 0);
    EXPECT_NEAR(stage().failTime, 21.13f, 0.05f);
}

TEST_F(RulesTest, AFullGaugeStartsAFeverThatScoresMoreAndEnds) {
    StartBattle(Notes(Ground, "01", {3000, 3500, 4000}));
    FeverManager& fever = FeverManager::instance();
    fever.AddFever(115);
    Tap(Ground, 3100);
    At(3300);
    EXPECT_EQ(fever.GetWholeFever(), 117) << "half of 3, to even";

    // This Perfect adds 3 to 117 and fills the gauge at 120, so it already scores 150 instead of
    // 100. The Great after it scores 100 instead of 50.
    Tap(Ground, 3500);
    Tap(Ground, 4100);
    At(8400);
    EXPECT_EQ(tally().GetScore(), 50 + 150 + 100);
    EXPECT_TRUE(fever.IsOnFeverState());
    EXPECT_TRUE(FeverEffectManager::instance()->gameObject().activeSelf());

    At(9000);
    EXPECT_FALSE(fever.IsOnFeverState());
    EXPECT_FALSE(FeverEffectManager::instance()->gameObject().activeSelf());

    fever.AddFever(120);
    // Adding minus zero to a full gauge must not count as the start of a third fever.
    fever.AddFever(-0.0f); // the drain of a frame of no length
    EXPECT_EQ(fever.feverCount(), 2);
}

// The 799 notes only set the total; the tally is filled by hand. A Great counts half, so 798 and 1
// give 798.5 / 799 = 0.9994. 719 / 799 is 0.899875, which would round to 0.8999 but is shown as
// 0.8998, with a b.
TEST_F(RulesTest, GradesTheTrueAccuracyAndShowsNoBoundaryThatWasNotReached) {
    StartBattle(Notes(Ground, "01", Every(10, 799)));
    const struct {
        int perfects;
        int greats;
        const char* grade;
        float shown;
    } cases[] = {
        {799, 0, "ss", 1},      {798, 1, "s", 0.9994f}, {759, 0, "s", 0.9499f}, {758, 1, "a", 0.9493f},
        {719, 0, "b", 0.8998f}, {639, 1, "b", 0.8004f}, {560, 0, "c", 0.7009f}, {559, 0, "d", 0.6996f},
    };
    for (const auto& [perfects, greats, grade, shown] : cases) {
        tally().Reset();
        tally().AddCount(JudgeResult::Perfect, perfects);
        tally().AddCount(JudgeResult::Great, greats);
        EXPECT_EQ(tally().GetStageEvaluate().word, grade) << perfects;
        EXPECT_FLOAT_EQ(tally().GetAccuracy(), shown) << perfects;
    }
}

// With no notes the total is zero, and the ratios must come out as 0 instead of dividing by it.
TEST_F(RulesTest, AChartWithNothingToCountEarnsTheLowestGrade) {
    m_SongSeconds = 3;
    StartBattle("");
    Play("wait 6");
    EXPECT_EQ(stage().evaluate, "d");
    EXPECT_EQ(tally().GetAccuracy(), 0);
    EXPECT_EQ(tally().GetHitPercent(JudgeResult::Perfect), 0);
}

} // namespace
} // namespace GameLogic
