/*
 * Checks the life of a stage around the playing itself: starting the song in step with the clock,
 * pausing, ending, restarting, and going back to the menu. Most tests start a battle, interrupt it
 * at a chosen moment with a pause, death, exit or restart, and then look for leftovers in the next
 * battle or in the saved selection. Hooks in the battle's seams show what is reported when a stage
 * is left. Event counts run on across restarts, so a second announcement would show up.
 */
#include "battle/BattleSeams.h"
#include "battle/GameInit.h"
#include "battle/skills/BattleProperty.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "foundation/data/DataManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/config/ConstanceManager.h"
#include "support/BattleTest.h"

namespace GameLogic {
namespace {

class StageTest : public BattleTest {
protected:
    static AudioSource& song() { return *AudioManager::instance().bgm(); }
};

TEST_F(StageTest, TheSongStartsAfterOffsetAndLeadInAndResumesOnTheRightSample) {
    m_Options.host.frameRate = 240;
    m_OffsetMs = 30;
    StartBattle(Notes(Ground, "01", {1000}));
    const double startedAt = Time::fixedTime();
    driver().RunUntil([] { return !song().mute(); });
    // The offset of 30 ms and the lead-in of 500 ms make 0.53 s, or 53 fixed steps of 0.01 s.
    EXPECT_NEAR((Time::fixedTime() - startedAt) / 0.01, 53, 0.01);
    EXPECT_LT(song().time(), 0.01f);

    // Both moments fall on frames. The song is 15 s of 661,500 samples, so with the offset and the lead-in they lie
    // on halves of a sample: 87,979.5 and 90,184.5.
    const std::pair<int, int> samplesByPause[] = {{2525, 87980}, {2575, 90184}};
    // At 44,100 samples a second, clock 2525 lies 1995 ms into the song, on 87,979.5, and 2575
    // lies 2045 ms in, on 90,184.5. One rounds up and the other down, so neither plain rounding up
    // nor cutting off would pass both.
    for (const auto& [clock, sample] : samplesByPause) {
        At(clock);
        host().RunFrame();
        stage().Pause();
        Play("wait 3");
        EXPECT_FALSE(song().isPlaying());
        stage().Resume();
        EXPECT_EQ(stage().realTimeTick(), clock);
        EXPECT_EQ(song().timeSamples(), sample) << "halves go to the even sample";
        EXPECT_TRUE(song().isPlaying() && !song().mute());
    }
}

// The three seconds of pause do not move the stage clock. Half a second of song at 1500 puts its
// start near 1000, which fits the silence at 950.
TEST_F(StageTest, APauseInTheLeadInHoldsTheSongBack) {
    StartBattle(Notes(Ground, "01", {500}));
    At(300);
    stage().Pause();
    Play("wait 3");
    stage().Resume();
    At(950);
    EXPECT_FALSE(song().isPlaying());
    At(1500);
    EXPECT_NEAR(song().time(), 0.5f, 0.04f);
}

TEST_F(StageTest, LeavingDuringTheFanfareKeepsTheVictory) {
    m_SongSeconds = 4;
    StartBattle(Notes(Ground, "01", {3000}));
    Tap(Ground, 3000);
    Play("until event UI/OnFullCombo");
    // Restarts between the full combo and the victory event that follows it two seconds later. The
    // grade must already be settled by then.
    stage().ReEnter();
    EXPECT_EQ(stage().evaluate, "ss");
    AwaitBattle();
    // Runs past those two seconds, so a victory still pending from the first battle would be
    // counted here. The note at 3000 is not yet due, so any score would also be a leftover.
    At(2500);
    EXPECT_EQ(CountOf("Battle/OnVictory"), 1);
    EXPECT_EQ(tally().GetScore(), 0);
}

TEST_F(StageTest, DyingAsTheSongEndsIsNoSuccess) {
    StartBattle("");
    runner().AddHp(-1000);
    stage().End();
    // The optional tells a report of failure from no report at all: if the hook were not called,
    // the comparison with false would fail too.
    std::optional<bool> hasSucceeded;
    Service<BattleSeams>().progress.evaluateTasks = [&](bool isSucceed, bool) { hasSucceeded = isSucceed; };
    stage().Exit(StageBattleComponent::MENU_SCENE);
    EXPECT_EQ(hasSucceeded, false);
}

// Character 6 survives a fatal blow for fifteen seconds. A timer left over from the first battle
// was started earlier and would end the second chance too soon.
TEST_F(StageTest, ALastChanceDoesNotCutShortThatOfTheNextBattle) {
    m_Character = 6;
    StartBattle("");
    runner().AddHp(-1000);
    stage().ReEnter();
    AwaitBattle();
    runner().AddHp(-1000);
    At(14500);
    EXPECT_TRUE(BattleProperty::instance().isInGod);
}

TEST_F(StageTest, ADeathInMidJumpIsAnnouncedOnLandingButNotToTheNextBattle) {
    StartBattle("");
    // The first pass waits for the landing, which announces the death once. The second restarts
    // while the runner is still in the air, so the count must stay at one.
    for (const bool restarts : {false, true}) {
        Tap(Air, 3000);
        At(3300);
        runner().AddHp(-1000);
        if (!restarts) {
            EXPECT_EQ(CountOf("Battle/OnFail"), 0);
            Play("wait 0.5");
        }
        stage().ReEnter();
        AwaitBattle();
        EXPECT_EQ(CountOf("Battle/OnFail"), 1);
    }
}

TEST_F(StageTest, AStageWithoutAChartOrASongGoesBackToTheMenu) {
    // A null pointer stands for deleting the chart file. The other two charts name a song that
    // does not exist and one whose path climbs out of its folder.
    const char* const charts[] = {nullptr, "#BPM 120\n#WAV10 no_such_song.ogg\n", "#BPM 120\n#WAV10 ../../song.ogg\n"};
    for (const char* chart : charts) {
        SCOPED_TRACE(chart ? chart : "no chart");
        // A good battle runs first, so the failure has to clear the state of a stage that is in
        // progress.
        StartBattle(Notes(Ground, "01", {3000}));
        Service<BattleSeams>().progress.evaluateTasks = [](bool, bool) { ADD_FAILURE() << "nothing was played"; };
        if (chart)
            WriteChart(chart);
        else
            std::filesystem::remove(chartFile());
        stage().ReEnter();
        Play("until scene UISystem\nwait 3");
        EXPECT_FALSE(stage().isInGame);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

// Rank 7 does not change the difficulty, and without a song header the selected music plays.
TEST_F(StageTest, HeadersThatAreMissingOrOddLeaveTheSelectionAsItIs) {
    Prepare("");
    WriteChart("#BPM 240\n#RANK 7\n" + Notes(Ground, "01", {3000}));
    stage().Enter(0);
    AwaitBattle();
    EXPECT_EQ(stage().GetDiffcultStr(), "hard");
    EXPECT_EQ(song().clip()->name(), "lantern_run_music");
}

TEST_F(StageTest, TheTutorialsSelectionIsNeverSavedNorKeptByAnEarlyRestart) {
    m_Character = 3;
    m_Elfin = 4;
    Prepare("");
    DataManager::instance().Save();
    const std::string saved = ConfigManager::instance().GetString("Account");

    // The tutorial puts its own selection in place of the player's for a while. Saving in that
    // time must still write the player's, so the stored text has to stay the same.
    stage().TutorialSetting();
    stage().Enter(StageBattleComponent::TUTORIAL);
    DataManager::instance().Save();
    EXPECT_EQ(ConfigManager::instance().GetString("Account"), saved);

    AwaitBattle();
    At(700);
    // Restarts while the borrowed selection may still be in place. Applying it again must not take
    // it for the player's own, which is back by 1200 with character 3 and elfin 4.
    stage().TutorialSetting();
    stage().ReEnter();
    AwaitBattle();
    EXPECT_TRUE(stage().isTutorial());
    EXPECT_EQ(runner().GetHpMax(), 300);
    At(1200);
    EXPECT_EQ(stage().GetMusicIndex(), 0);
    EXPECT_EQ(stage().GetRoleIndex(), 3);
    EXPECT_EQ(stage().GetElfinIndex(), 4);
}

TEST_F(StageTest, AWinInEditorModePlaysTheChartAgain) {
    m_Options.game.isEditorMode = true;
    m_SongSeconds = 4;
    Prepare(Notes(Ground, "01", {3000}));
    Play("load GameMain\nuntil scene GameMain");
    IChartPicker& picker = *Service<BattleSeams>().chartPicker;
    // Tries the rows until the title matches, and gives up after twenty so that a missing chart
    // cannot hang the test. The 2 picks the map that is checked below.
    for (int row = 0; row < 20 && picker.ChartHeader("TITLE") != "Test"; ++row)
        picker.setChoice({row, 2});
    picker.GameStart();

    At(3900);
    // Nothing restarts the stage by hand: when the song of four seconds is over, loading begins by
    // itself, without a victory event.
    Play("until scene Loading");
    AwaitBattle();
    EXPECT_EQ(stage().GetNoteJsonName(), "lantern_run_map2");
    EXPECT_EQ(CountOf("Battle/OnVictory"), 0);
}

TEST_F(StageTest, TheIdleReturnLeavesABattleThatNobodyTouches) {
    StartBattle("");
    ConstanceManager::instance().Override("WaitBackTime", "3");
    GameObject::Create("Idle")->AddComponent<GameInit>()->WaitBackInit();
    // The tap starts the wait of three seconds again, so it runs out near 5500. The battle still
    // runs at 5400 and has been left 0.3 s later.
    Tap(Ground, 2500);
    At(5400);
    Play("wait 0.3");
    EXPECT_FALSE(stage().isInGame);
}

} // namespace
} // namespace GameLogic
