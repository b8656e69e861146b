/*
 * Plays through the menus with scripted clicks, drags, keys and waits, then checks what is shown,
 * stored and heard. The helpers lead to the home screen or the options, and calibration marks are
 * read from their place on the screen. Many steps depend on timing, so the waits are part of the
 * test: they let scenes settle, clips loop and spoken lines end. Sound is checked by rendering the
 * mixer into a buffer.
 */
#include "battle/GameInit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/config/ConstanceManager.h"
#include "runtime/ui/UIManager.h"
#include "screens/localization/LocalizationSettings.h"
#include "screens/menus/CharacterExpression.h"
#include "screens/sound/AudioCenter.h"
#include "support/BehaviourGameTest.h"

namespace GameLogic {
namespace {

class MenusTest : public BehaviourGameTest {
protected:
    // Clears the new-player mark first, since a new player is sent to the tutorial instead.
    void GoHome() { Play("set Account/IsNew false\nload UISystem\nuntil scene UISystem\nwait 1"); }
    void GoToOptions() {
        GoHome();
        Play("click BtnOption\nwait 0.5");
    }

    /// How late on the calibration's track an object stands.
    static float MillisecondsAt(const GameObject& object) {
        const Rect track = ScreenSpace::BoxOf(*Named("TapArea"));
        // The track's width stands for 2000 ms with 0 at its centre, so an object 5% of the width
        // to the right is 100 ms late.
        return (ScreenSpace::BoxOf(object).center().x - track.center().x) / track.size().x * 2000;
    }

    static std::vector<float> TapMarks() {
        std::vector<float> marks;
        for (const Ref<GameObject>& child : Named("PnlOffset")->children()) {
            if (child->name() == "TapMarker" && child->activeSelf())
                marks.push_back(MillisecondsAt(*child));
        }
        return marks;
    }
};

TEST_F(MenusTest, APlayerOnTheKeyboardAloneIsNotSentBackWhileTheKeysWorkTheMenus) {
    GoHome();
    ConstanceManager::instance().Override("WaitBackTime", "2");
    // Called after the override so that the wait of 2 s takes effect.
    World::FindComponent<GameInit>()->WaitBackInit();
    // From the open menu, an idle player goes back to the home screen.
    Play("press Tab\nwait 0.5");
    // The four presses span 6 s, but no pause is longer than 1.5 s, so the menu stays. The 2.5 s
    // without a key afterwards exceed the limit.
    for (int step = 0; step < 4; ++step)
        Play("wait 1.5\npress Down");
    EXPECT_TRUE(UIManager::instance().IsShown("PnlMenu"));
    Play("wait 2.5");
    EXPECT_FALSE(UIManager::instance().IsShown("PnlMenu"));
}

TEST_F(MenusTest, TheTitleSendsANewPlayerToTheTutorial) {
    Play("wait 1\nclick BtnStart\nuntil scene GameMain\nexpect Battle/IsTutorial true");
}

TEST_F(MenusTest, TheOptionsAreAsThePlayerLeftThemAfterARestart) {
    // Needed before the first change, so that the second StartGame finds what was saved.
    KeepSaves();
    GoToOptions();
    Play("drag MusicVolume/Knob -225 0\ndrag EffectVolume/Knob -360 0\nclick TglUpDown\nclick BtnLanguage");
    Play("click BtnCalibrate\nwait 0.5\nclick BtnNudgeLeft\nwait 0.3");

    StartGame();
    GoToOptions();
    Play("click BtnCalibrate\nwait 0.5\nexpect GameConfig/Offset 5\nexpect Account/IsLeftRight false");
    // The volumes fit a slider 450 long that starts at full: 1 - 225/450 = 0.5 and 1 - 360/450 =
    // 0.2.
    EXPECT_EQ(AudioManager::instance().bgm()->volume(), 0.5f);
    EXPECT_EQ(AudioManager::instance().PlayOneShot("sfx_tick")->volume(), 0.2f);
    // The language button was clicked too, so the English word must be gone.
    EXPECT_EQ(The<Text>("Steps").text().find("Listen"), std::string::npos);
}

TEST_F(MenusTest, CalibrationMarksATapAndCancelsItsLatenessWithAnEarlierSong) {
    GoToOptions();
    Play("click BtnCalibrate\nwait 17");
    const Handle<AudioSource> click = AudioManager::instance().bgm();
    ASSERT_TRUE(click->isPlaying());
    EXPECT_NEAR(click->time(), 1, 0.1) << "The clip starts over after 16 s";

    for (const float accent : {1.5f, 3.5f}) {
        // Taps 0.1 s after the accent, counted from the clip's own position: at 1 s, the wait for
        // the accent at 1.5 is 0.6 s. Only one mark may be present after either tap.
        Play(fmt::format("wait {}\nkey J down\nwait 0.3\nkey J up", accent + 0.1f - click->time()));
        EXPECT_THAT(TapMarks(), testing::ElementsAre(testing::FloatNear(100, 20)));
    }
    // Moving the knob right makes the offset negative, and the line then stands at +100, where the
    // late taps were marked. The wait also lets the last mark disappear before the touch below.
    Play("drag OffsetSlider/Knob 80 0\nwait 5\nexpect GameConfig/Offset -100");
    EXPECT_NEAR(MillisecondsAt(*Named("OffsetLine")), 100, 1);

    Play("touch 0 down 640 30\nwait 0.1\ntouch 0 up");
    EXPECT_THAT(TapMarks(), testing::IsEmpty());
}

TEST_F(MenusTest, TheCourierFinishesHerLineAndFollowsTheLanguage) {
    GoHome();
    Text& line = *Named("Bubble")->GetComponentInChildren<Text>();
    Play("click Courier");
    // Overwrites the line while it is being spoken; a second click that started a new one would
    // replace this text.
    line.setText("unchanged");
    Play("click Courier");
    EXPECT_EQ(line.text(), "unchanged");

    // Hiding her cuts the line short.
    Named("PnlHome")->SetActive(false);
    GeneralLocalization::LocalizationSettings::instance().ActiveOption("Language", "Japanese");
    Named("PnlHome")->SetActive(true);
    Play("wait 0.1\nclick Courier");
    // In UTF-8 a byte from 0x80 up is not ASCII, so the line no longer starts with a Latin letter.
    // The cast matters where char is signed and such a byte would be negative.
    EXPECT_GE(static_cast<unsigned char>(line.text().front()), 0x80) << line.text();

    Play("wait 3\nset Account/SelectedRoleIndex 99\nclick Courier");
    // An index with no matching role gives no expression instead of failing.
    EXPECT_EQ(The<CharacterExpression>("Courier").RandomExpression(), nullptr);
}

TEST_F(MenusTest, TheSoundPoolPlaysWhatIsLoadedUntilItIsUnloaded) {
    Play("wait 1");
    AudioManager::instance().StopBGM();
    Play("wait 0.1");
    const auto peaks = [] {
        // Holds 4096 stereo frames with the two channels alternating. Only the second half is
        // measured, so the first 2048 frames can't affect the result.
        std::vector<float> stereo(8192);
        Service<Mixer>().Render(stereo);
        std::array<float, 2> loudest{};
        for (std::size_t i = stereo.size() / 2; i < stereo.size(); ++i)
            loudest[i % 2] = std::max(loudest[i % 2], std::abs(stereo[i]));
        return loudest;
    };

    EXPECT_GT(AudioCenter::loadSound("sfx_victory", ".ogg"), 0);
    EXPECT_EQ(AudioCenter::loadSound("sfx_victory", ".wav"), -1);
    EXPECT_TRUE(AudioCenter::playSound("sfx_victory", 1, 0, 0, -1, 1));
    // The sound was played with 1 for the left channel and 0 for the right, so the right one must
    // be silent. The music was stopped earlier because it would be heard here too.
    EXPECT_THAT(peaks(), testing::ElementsAre(testing::Gt(0.01f), 0));

    AudioCenter::unloadSound("sfx_victory");
    EXPECT_FALSE(AudioCenter::playSound("sfx_victory"));
    EXPECT_THAT(peaks(), testing::Each(0));
}

} // namespace
} // namespace GameLogic
