#pragma once

#include "behaviour/carousel/CarouselScrollView.h"
#include "screens/selection/PropertyModifier.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace GameLogic {

class BgEffect;
class ShowText;

/// The screen on which the player picks an album and a song, and hears its preview.
///
/// Each child of "stagesRoot" is an album, with an animator and a carousel of songs. Only the first album is revealed.
/// The choice is written to the player data, where the battle finds it; this screen never saves.
class PnlStage : public PropertyModifier, public IPreWarm {
public:
    using State = CarouselScrollView::State;

    static void Describe(TypeBuilder<PnlStage>& type);

    /// Pulses the first child of the chosen song's cell.
    void SetProperty(float propertyValue) override;
    void PreWarm(int slice) override;

    /// The album carousel has come to rest.
    void ChangeAlbum(int i);
    /// Another song is under the cursor.
    void ChangeMusic(int i);
    /// The song carousel has come to rest.
    void ChangeFinalMusic(int i);

    /// Goes on to the preparation panel, or says that the song is locked.
    void OnClickBtnPlay();
    bool IsSelectedMusicUnlock() const;

protected:
    void OnDisabled() override;
    void OnDestroyed() override { m_Nume.Stop(); }

private:
    void CollectAlbums();
    void Subscribe(CarouselScrollView& songs);
    void SubscribeControls();
    void DisableBtnPlayWhenDynamic(State state) const;
    void DisableCarouselAlbumWhenCarouselMusicDynamic(State state) const;

    // PnlStageAlbums.cpp
    void KnowAlbum() const { ShowSongControls(true); }
    void UnknowAlbum() const { ShowSongControls(false); }
    void ShowSongControls(bool isShown) const;
    void SetAlbumActive(int index, bool isActive) const;
    void SwitchAlbumAnim();
    void FinishAlbumSwitch(int previous) const;
    bool isAnimiatorFinish() const;
    Handle<BgEffect> GetBgEffect(int index) const;

    // PnlStageSongs.cpp
    std::string SongCell(int row, std::string_view column) const;
    void ShowMasterState() const;
    void KnowMusic() const { ShowRevealed(true); }
    void UnknowMusic() const;
    void ShowRevealed(bool isRevealed) const;
    void PlayMusic();
    void PlayCurrentSelectedMusicIfNeed();
    void ReplayMusicWhenFormPnlMenuToPnlStage();
    Task EnableAndPlayMusic1SecLater();

    Handle<CarouselScrollView> m_AlbumCarouselScrollView;
    std::string m_AnimNameAlbumIn;
    std::string m_AnimNameAlbumOut;
    Handle<Text> m_ArtistNameTitle;
    Handle<GameObject> m_BgsRoot;
    Handle<Button> m_BtnAhcievement;
    Handle<Button> m_BtnEnter;
    Handle<Button> m_BtnBackInPnlMenu;
    Handle<Button> m_BtnPlay;
    Handle<ShowText> m_ShowText;
    Handle<GameObject> m_PnlPreparation;
    Handle<Button> m_BtnBackToStage;
    float m_DemoMusicFadeInTime = 0.25f;
    Handle<GameObject> m_Difficult1Lock;
    Handle<GameObject> m_Difficult2Lock;
    Handle<Text> m_Difficulty1;
    Handle<Text> m_Difficulty2;
    Handle<Text> m_Difficulty3;
    Handle<GameObject> m_Difficulty3Empty;
    Handle<GameObject> m_Difficulty3Lock;
    Handle<GameObject> m_Difficulty3Master;
    Handle<GameObject> m_EmptyMaster;
    Handle<Text> m_MusicNameTitle;
    Handle<Button> m_StageNextButton;
    Handle<Button> m_StagePreviousButton;
    Handle<GameObject> m_StagesRoot;

    /// By album; an entry may be none.
    std::vector<Handle<Animator>> m_AlbumAnimators;
    std::vector<Handle<CarouselScrollView>> m_MusicCarouselScrolls;
    std::vector<Handle<BgEffect>> m_BgEffects;

    std::string m_AlbumName; ///< Of its table.
    int m_CurrentSelectedAlbum = -1;
    int m_PreSelectedAlbum = -1;
    int m_CurrentSelectedMusic = -1;
    Handle<Animator> m_PlayingAnimator; ///< That of the album on its way out.
    bool m_ShouldPlayAlbumSwitchAnim = false;

    /// The second of silence with which the screen opens.
    TaskHandle m_Nume;
    bool m_CanPlayMusic = true;
};

} // namespace GameLogic
