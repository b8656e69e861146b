/*
 * Opens the song selection panel among simple neighbours and checks titles, previews, locks and
 * the change between albums. Open stages the objects, warms up the panel and its two carousels,
 * unlocks the first song and enters through a button. The tests then click or scroll, wait, and
 * compare the texts, the music clip and which objects are active. Waits add up with the half
 * second spent in Open, which matters for the preview.
 */
#include "screens/selection/PnlStage.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/config/ConfigManager.h"
#include "support/BehaviourGameTest.h"

namespace GameLogic {
namespace {

class PnlStageTest : public BehaviourGameTest {
protected:
    /// The real panel with a second album, among stand-ins for its neighbours.
    void Open(std::string_view firstAlbum = "") {
        Stage("", "", R"(
            {"include": "Button", "name": "BtnEnter", "with": {"do": [{"Activate": "PnlStage"}]}},
            {"name": "MenuBar", "active": false, "children": [{"include": "BackButton"}]},
            {"name": "Tip", "active": false, "components": [{"kind": "Text"}, {"kind": "ShowText", "text": "."}]},
            {"include": "Panel", "name": "PnlPreparation"},
            {"include": "PnlSongGoals"},
            {"include": "PnlStage", "children": [{"name": "Body", "children": [{"name": "Choice", "children": [
              {"name": "Shelf", "children": [{"name": "Stages", "children": [
                {"name": "Sealed", "components": [{"kind": "Animator", "states": {"AlbumIn": {}, "AlbumOut": {"length": 0.2}}}]}]}]}]}]},
              {"name": "TitleBar", "children": [{"name": "Albums", "children": [{"name": "Album2", "components": [
                {"kind": "VariableBehaviour", "variable": 0}, {"kind": "Animator", "states": {"Slide": {"length": 1}}}]}]}]}]})");
        // Replaces the first album's songs before the warm-up, so that the lists are built from
        // them.
        if (!firstAlbum.empty())
            ConfigManager::instance().Add("ALBUM1", firstAlbum);
        // Each slice is finished for all three components before the next one starts.
        for (const int slice : {0, 1}) {
            The<PnlStage>("PnlStage").PreWarm(slice);
            The<CarouselScrollView>("Albums").PreWarm(slice);
            The<CarouselScrollView>("Songs").PreWarm(slice);
        }
        // Only the song with index 0 is unlocked, and this is stored before the button activates
        // the panel.
        Play("set Account/UnlockStages [{\"record\": {\"index\": 0, \"new\": false}}]\nclick BtnEnter\nwait 0.5");
    }

    static std::string Title() { return The<Text>("SongTitle").text(); }
    // An empty name means that no clip is set.
    static std::string Music() {
        const Ref<AudioClip> clip = AudioManager::instance().bgm()->clip();
        return clip ? clip->name() : "";
    }
};

TEST_F(PnlStageTest, PreviewsAnUnlockedSongAfterASecondAndKeepsALockedOneSecret) {
    Open();
    EXPECT_EQ(Title(), "Lantern Run");
    // About 0.5 s after opening there is no music yet; 0.6 s later the second has passed and the
    // demo is playing.
    EXPECT_EQ(Music(), "");
    Play("wait 0.6");
    EXPECT_EQ(Music(), "lantern_run_demo");

    // The next song is locked: its title stays masked, the demo has stopped, and the play button
    // brings up the tip instead of the preparation panel.
    Play("click BtnNextSong\nwait 0.6\nclick BtnPlay\nwait 0.1");
    EXPECT_EQ(Title(), "?????");
    EXPECT_EQ(Music(), "");
    EXPECT_THAT(The<Text>("Tip").text(), testing::HasSubstr("asleep"));
    EXPECT_FALSE(Named("PnlPreparation")->activeSelf());
    EXPECT_FALSE(Named("Hint")->activeSelf());
}

TEST_F(PnlStageTest, CountsTheAwakeSongsAgainWhenALevelUpWakesOne) {
    Open();
    EXPECT_EQ(The<Text>("Awake").text(), "1 / 8");
    // Changing the list alone isn't the trigger under test; the level-up event makes the panel
    // count again, now with indexes 0 and 3.
    Play("set Account/UnlockStages [{\"record\": {\"index\": 0}}, {\"record\": {\"index\": 3}}]\nraise UI/OnLevelUp");
    EXPECT_EQ(The<Text>("Awake").text(), "2 / 8");
}

TEST_F(PnlStageTest, RefusesAChartThatTheSongLacks) {
    // Difficulty "0" means that the song has no such chart, so the third one is missing.
    Open(R"([{"uid": "0-0", "name": "Short", "cover": "daybreak_cover", "demo": "daybreak_demo",
              "difficulty1": "1", "difficulty2": "2", "difficulty3": "0"}])");
    // With this record for chart 2 in place, the Lock on chart 3 is off. The refusal below
    // therefore comes from the missing chart, and the selection stays at 2.
    Play(R"(set Achievement/highest [{"record": {"uid": "0-0_2", "evaluate": 5}}])");
    Play("click Chart2\nclick Chart3");
    EXPECT_EQ(PlayerData::Get<int>("Account/SelectedDifficulty"), 2);
    EXPECT_TRUE(Named("Empty")->activeSelf());
    EXPECT_FALSE(Named("Chart3")->Find("Lock")->activeSelf());
}

TEST_F(PnlStageTest, SwitchesAlbumsAndNeverWaitsForOneToReplaceItself) {
    Open();
    CarouselScrollView& albums = The<CarouselScrollView>("Albums");
    albums.ScrollTo(1, 0, false);
    Play("wait 0.1");
    // The carousel takes no input while the albums change places. AlbumOut lasts 0.2 s, so the
    // change is over after the next wait.
    EXPECT_FALSE(albums.interactable);
    Play("wait 0.3");
    EXPECT_EQ(Title(), "?????");
    EXPECT_EQ(PlayerData::Get<int>("Account/SelectedAlbumIndex"), 1);
    // The second album has taken over: the first one's object is hidden, and so is the play
    // button.
    EXPECT_FALSE(Named("ALBUM1")->activeSelf());
    EXPECT_FALSE(Named("BtnPlay")->activeSelf());

    albums.ScrollTo(0, 0, false);
    Play("wait 0.5");
    // Album 0 is already the current one. Asking for it again must neither hide it nor leave the
    // carousel locked.
    The<PnlStage>("PnlStage").ChangeAlbum(0);
    Play("wait 0.5");
    EXPECT_EQ(Title(), "Lantern Run");
    EXPECT_TRUE(albums.interactable);
    EXPECT_TRUE(Named("ALBUM1")->activeSelf());
    EXPECT_FALSE(Named("Sealed")->activeSelf());
}

} // namespace
} // namespace GameLogic
