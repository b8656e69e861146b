/*
 * Drives the real game through short play scripts and checks what the battle screens show: the
 * progress bar, the notched layout, the fail panels, the result card and the tutorial. Play
 * carries out its lines in order, and a test reads the screen between two calls, so an expectation
 * sees the state that the last line left. Widgets are found by panel name and path, which must
 * exist, because Part dereferences what it finds.
 */
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/stage/StageBattleComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/ui/UIManager.h"
#include "screens/battle/PnlBattle.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

class BattleInterfaceTest : public GameTest {
protected:
    void StartSong() { Play("until scene Welcome\nraise Game/BattleStart\nat 0"); }

    static GameObject& Part(std::string_view panel, std::string_view path) {
        return *UIManager::instance()[panel]->Find(path);
    }

    static std::string TextOf(std::string_view panel, std::string_view path) {
        return Part(panel, path).GetComponent<Text>()->text();
    }

    static float Progress(const std::string& layout = "Plain") {
        return Part("PnlBattle", layout + "/Progress").GetComponent<Slider>()->value();
    }
};

TEST_F(BattleInterfaceTest, TheProgressBarKeepsToTheSongAcrossAPause) {
    StartSong();
    // Closing a menu that was never opened does nothing.
    PnlBattle::instance()->UIPause(false);
    Play("at 3000\nclick BtnPause");
    const float paused = Progress();
    Play("wait 20");
    EXPECT_EQ(Progress(), paused);

    Play("click BtnResume\nat 6000");
    EXPECT_NEAR(Progress(), StageBattleComponent::instance().GetTimeProgress(), 0.001f);
}

TEST_F(BattleInterfaceTest, AScreenWithANotchGetsItsOwnGauges) {
    StartGame();
    // The option has to be announced after the game starts and before the song does, so that it is
    // known when the battle screen appears.
    Service<RuntimeSeams>().activeOption("Platform", "iPhoneX");
    StartSong();
    Play("at 3000\nclick Notched/BtnPause\nuntil visible PnlPause");
    EXPECT_GT(Progress("Notched"), 0);
    EXPECT_EQ(Progress("Plain"), 0);
    EXPECT_FALSE(Part("PnlBattle", "Plain").activeSelf());
}

TEST_F(BattleInterfaceTest, ALostBattleCannotBePaused) {
    StartSong();
    BattleRoleAttributeComponent::instance().AddHp(-1000);
    // Pausing is tried at both stages of the defeat, first with the fail text and then with the
    // fail panel.
    for (const char* panel : {"PnlFailText", "PnlFail"}) {
        Play(fmt::format("until visible {}", panel));
        PnlBattle::instance()->UIPause(true);
        EXPECT_FALSE(StageBattleComponent::instance().isPause()) << panel;
    }
}

TEST_F(BattleInterfaceTest, TheResultComparesAScoreWithTheBestBeforeIt) {
    const std::string_view win = "perform\nuntil event Battle/OnVictory\nwait 1.5";
    StartSong();
    Play(win);
    const std::string score = TextOf("PnlVictory", "Card/Score");
    Play("expect Battle/Score " + score);
    EXPECT_TRUE(Part("PnlVictory", "Card/Record").activeSelf());

    // The second run repeats the same script and so earns the same score: it equals the stored
    // best, and a tie is no record.
    Play("raise Game/Restart\nuntil scene GameMain");
    Play(win);
    EXPECT_THAT(TextOf("PnlVictory", "Card/Best"), testing::EndsWith(score));
    EXPECT_FALSE(Part("PnlVictory", "Card/Record").activeSelf());
}

TEST_F(BattleInterfaceTest, TheTutorialRefillsAfterTheLastHurtAndEndsInAWayOut) {
    Play("until scene Welcome\nraise Game/HowToPlay\nat 2000\nexpect Account/IsNew false");
    BattleRoleAttributeComponent::instance().AddHp(-50);
    Play("at 3000");
    BattleRoleAttributeComponent::instance().AddHp(-50);
    // The refill comes 1400 to 1600 ms after the second hurt at 3000: still 200 at 4400, then 300
    // at 4600. A delay counted from the first hurt would already have filled it by 4400.
    Play("at 4400\nexpect Battle/Hp 200\nat 4600\nexpect Battle/Hp 300");

    // The lessons wait for a paused song.
    Play("click BtnPause\nwait 30\nclick BtnResume\nat 15000");
    EXPECT_TRUE(Part("PnlTutorial", "GroundLesson").activeSelf());

    Play("wait 120\nclick BtnContinue\nuntil scene UISystem");
}

} // namespace
} // namespace GameLogic
