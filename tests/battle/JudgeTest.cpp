/*
 * Plays small charts in a running battle and checks how presses are graded, which note a press
 * takes, and what that does to combo, score and health. A test builds its chart from note lines,
 * starts the battle, sends presses at moments on the stage clock in rising order, and lets the
 * clock run past the notes before it reads results, counters and events. Several tests repeat this
 * at different frame rates, because a grade must depend on the millisecond of the press and not on
 * the frame that handles it.
 */
#include "support/BattleTest.h"

namespace GameLogic {
namespace {

using enum JudgeResult;
using JudgeTest = BattleTest;

// The offsets sit on both sides of the limits: 50 ms is still Perfect, 51 is Great, and 130 early
// is the last Great. A press 131 ms early finds no note, so the note is missed later.
TEST_F(JudgeTest, GradesAPressByItsMillisecondAtAnyFrameRate) {
    const struct {
        int note;
        int offset;
        JudgeResult expected;
    } cases[] = {
        {8345, -130, Great},  {9345, -51, Great}, {10345, -50, Perfect},
        {11345, 50, Perfect}, {12345, 51, Great}, {13345, -131, Miss},
    };
    for (const int frameRate : {30, 60, 70, 144, 240}) {
        m_Options.host.frameRate = frameRate;
        StartBattle(Notes(Ground, "01", Every(1000, 6, 8345)));
        for (const auto& [note, offset, expected] : cases) {
            Tap(Ground, note + offset);
            // The wait goes beyond the 130 ms window, so that a note left alone is already
            // recorded as a miss.
            At(note + 300);
            EXPECT_EQ(ResultOf(Ground, note), expected) << offset << " ms at " << frameRate << " frames a second";
        }
    }
}

TEST_F(JudgeTest, GradesEveryPressOfATwoSecondStallByItsOwnMillisecond) {
    StartBattle(Notes(Ground, "01", Every(500, 4, 3000)) + Notes(Air, "01", Every(500, 4, 3250)));
    // Ground presses come 40 ms late, for a Perfect, and air ones 70 ms early, for a Great.
    const std::pair<int, const char*> presses[] = {
        {3040, "touch 0 down 900 300"}, {3070, "touch 0 up"},           {3180, "touch 1 down 300 400"},
        {3210, "touch 1 up"},           {3540, "touch 0 down 900 300"}, {3570, "touch 0 up"},
        {3680, "touch 1 down 300 400"}, {3710, "touch 1 up"},           {4040, "touch 0 down 900 300"},
        {4180, "touch 1 down 300 400"}, {4190, "touch 0 up"},           {4200, "touch 1 up"},
        {4540, "touch 0 down 900 300"}, {4541, "touch 0 up"},           {4680, "touch 1 down 300 400"},
        {4681, "touch 1 up"},
    };
    At(2900);
    int now = 2900;
    for (const auto& [moment, command] : presses) {
        // Moves the clock to the moment of the touch without running a frame, so the touches pile
        // up with their own times and are judged together afterwards.
        host().Stall(moment - now);
        Play(command);
        now = moment;
    }
    host().Stall(4900 - now);
    EXPECT_EQ(CountOf("Battle/OnNotePerfectHit"), 0) << "no frame has run since 2.9 s";

    At(5500);
    for (const int note : Every(500, 4, 3000)) {
        EXPECT_EQ(ResultOf(Ground, note), Perfect) << note;
        EXPECT_EQ(ResultOf(Air, note + 250), Great) << note + 250;
    }
    EXPECT_EQ(stage().GetCombo(), 8);
}

// An empty press finds no note in reach. The one at 10214 comes 131 ms before its note and locks
// the lane, so 10300 is ignored and 10400, 55 ms late, gives the Great.
TEST_F(JudgeTest, AnEmptyPressLocksItsOwnLaneUntilTimePassesOrANoteIsHit) {
    for (const int frameRate : {30, 70, 240}) {
        SCOPED_TRACE(frameRate);
        m_Options.host.frameRate = frameRate;
        StartBattle(Notes(Ground, "01", {10345, 12345}) + Notes(Air, "01", {12400}));

        TapAll(Ground, {10214, 10300});
        Tap(Ground, 10400);
        At(10470);
        EXPECT_EQ(ResultOf(Ground, 10345), Great) << "the Perfect at 10300 falls in the lock";

        // The press at 12300 also comes 86 ms after an empty one, yet it counts, because the hit
        // in the air at 12275 has lifted the lock on the ground.
        TapAll(Ground, {12214, 12250});
        Tap(Air, 12275);
        Tap(Ground, 12300);
        At(12450);
        EXPECT_EQ(ResultOf(Air, 12400), Great);
        EXPECT_EQ(ResultOf(Ground, 12345), Perfect);
    }
}

// At 3055 the first note is 55 ms late and the second only 5 ms away, but the earlier one takes
// the press as a Great. At 3100 the other two are still within reach, so they have no result
// rather than a miss.
TEST_F(JudgeTest, OnePressTakesOneNoteOfItsLaneAndTheEarlierFirst) {
    StartBattle(Notes(Ground, "01", {3000, 3060}) + Notes(Air, "01", {3030}));
    Tap(Ground, 3055);
    At(3100);
    EXPECT_EQ(ResultOf(Ground, 3000), Great);
    EXPECT_EQ(ResultOf(Ground, 3060), None);
    EXPECT_EQ(ResultOf(Air, 3030), None);
}

// The air half, 80 ms early, is a Great and waits for its partner without adding to the combo. The
// Perfect on the ground then falls to Great, and the pair scores 50 once.
TEST_F(JudgeTest, ADoubleCountsTwiceInTheComboAndScoresOnceWithTheWorseResult) {
    StartBattle(Notes(Ground, "01", {3000}) + Notes(Air, "01", {3000}));
    Tap(Air, 2920);
    At(2980);
    EXPECT_EQ(stage().GetCombo(), 0);
    Tap(Ground, 3000);
    At(3500);
    EXPECT_EQ(ResultOf(Ground, 3000), Great);
    EXPECT_EQ(stage().GetCombo(), 2);
    EXPECT_EQ(tally().GetScore(), 50);
    EXPECT_EQ(CountOf("Battle/OnDoubleNoteGreatHit"), 1);
}

TEST_F(JudgeTest, ALongPressPaysForItsHeadItsBodyAndItsEndUnlessLetGoEarly) {
    StartBattle(LongNote(Ground, "0F", 3000, 4000) + LongNote(Air, "0F", 6000, 7000));
    Down(Ground, 3000);
    Up(Ground, 4000);
    At(5000);
    // Head and end pay 200 each, and a hold of one second pays nine body steps of 10. Only head
    // and end count in the combo.
    EXPECT_EQ(tally().GetScore(), 200 + 9 * 10 + 200);
    EXPECT_EQ(stage().GetCombo(), 2);
    EXPECT_EQ(tally().GetLongPressFinishCount(), 1);

    Down(Air, 6000);
    // Letting go 600 ms before the end breaks the combo and leaves the count of finished presses
    // as it was.
    Up(Air, 6400);
    At(8000);
    EXPECT_EQ(stage().GetCombo(), 0);
    EXPECT_EQ(tally().GetLongPressFinishCount(), 1);
}

TEST_F(JudgeTest, TheHeadOfALongPressIsGradedByItsMillisecondToo) {
    const std::pair<int, JudgeResult> cases[] = {{-130, Great}, {-51, Great},  {-50, Perfect}, {-4, Perfect},
                                                 {3, Perfect},  {50, Perfect}, {51, Great},    {125, Great}};
    std::string chart;
    for (const int head : Every(1000, std::size(cases)))
        chart += LongNote(Ground, "0F", head, head + 500);

    for (const int frameRate : {30, 70, 240}) {
        m_Options.host.frameRate = frameRate;
        StartBattle(chart);
        int head = 3000;
        for (const auto& [offset, expected] : cases) {
            Down(Ground, head + offset);
            // The release is off by half the offset, from 65 ms early to 62 ms late, and still
            // completes the press. That is why each note adds two to the combo.
            Up(Ground, head + 500 + offset / 2);
            EXPECT_EQ(ResultOf(Ground, head), expected) << offset << " ms at " << frameRate << " frames a second";
            head += 1000;
        }
        At(head);
        EXPECT_EQ(stage().GetCombo(), 2 * std::ssize(cases)) << frameRate << " frames a second";
    }
}

TEST_F(JudgeTest, TheBossIsStruckFromEitherLane) {
    StartBattle(Notes(Ground, "11", {5000, 9000}));
    Tap(Air, 5000);
    Tap(Ground, 9000);
    At(9500);
    EXPECT_EQ(CountOf("Battle/OnNotePerfectAirHit"), 1);
    EXPECT_EQ(CountOf("Battle/OnNotePerfectHit"), 1);
    EXPECT_EQ(tally().GetBossNearHit(), 2);
}

// The air tap at 3000 dodges the block. It is also 200 ms before the air note, out of its reach,
// but it must not lock the lane: the tap at 3075, 125 ms early, still earns a Great. The second
// block is not dodged and costs 30.
TEST_F(JudgeTest, ABlockHurtsUnlessDodgedAndDodgingLocksNoLane) {
    StartBattle(Notes(Ground, "0H", {3000, 6000}) + Notes(Air, "01", {3200}));
    Tap(Air, 3000);
    Tap(Air, 3075);
    At(5000);
    EXPECT_EQ(ResultOf(Air, 3200), Great);
    EXPECT_EQ(tally().GetBlock(), 1);
    EXPECT_EQ(runner().GetHp(), 300);

    At(7000);
    EXPECT_EQ(tally().GetBlock(), 1);
    EXPECT_EQ(runner().GetHp(), 270);
}

} // namespace
} // namespace GameLogic
