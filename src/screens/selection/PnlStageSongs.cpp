/*
 * Shows a song's texts and locks on the stage screen and plays its demo. ChangeMusic fills the
 * labels for a row, while ChangeFinalMusic makes a row the one whose demo plays. Both store the
 * row in the player data first, because the unlock flags read afterwards follow from it. Demos end
 * up in PlayMusic, which m_CanPlayMusic can hold back.
 */
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/config/ConfigManager.h"
#include "screens/selection/PnlStage.h"

namespace GameLogic {

void PnlStage::ChangeMusic(int i) {
    m_MusicNameTitle->setText(SongCell(i, "name"));
    m_ArtistNameTitle->setText(SongCell(i, "author"));
    m_Difficulty1->setText(SongCell(i, "difficulty1"));
    m_Difficulty2->setText(SongCell(i, "difficulty2"));
    m_Difficulty3->setText(SongCell(i, "difficulty3"));

    // What is unlocked follows from the selection.
    PlayerData::Set("Account/SelectedMusicIndex", i);
    // The order matters: ShowMasterState reads back the level text set above, and UnknowMusic then
    // overrides some of the marks it has set.
    ShowMasterState();
    if (IsSelectedMusicUnlock())
        KnowMusic();
    else
        UnknowMusic();
}

void PnlStage::ChangeFinalMusic(int i) {
    m_CurrentSelectedMusic = i;
    PlayerData::Set("Account/SelectedMusicIndex", i);
    PlayCurrentSelectedMusicIfNeed();
}

bool PnlStage::IsSelectedMusicUnlock() const {
    return PlayerData::Get<bool>("Account/IsSelectedMusicUnlock");
}

std::string PnlStage::SongCell(int row, std::string_view column) const {
    return ConfigManager::instance().GetConfigStringValue(m_AlbumName, row, column).value_or("");
}

void PnlStage::ShowMasterState() const {
    // A level of "0" means there is no third chart. With "7" and the master still locked, only the
    // lock mark shows; once unlocked, only the master mark does.
    const bool hasMaster = m_Difficulty3->text() != "0";
    const bool isUnlocked = PlayerData::Get<bool>("Account/IsSelectedUnlockMaster");
    m_EmptyMaster->SetActive(!hasMaster);
    m_Difficulty3->gameObject().parent()->SetActive(isUnlocked);
    m_Difficulty3Empty->SetActive(!hasMaster);
    m_Difficulty3Lock->SetActive(hasMaster && !isUnlocked);
    m_Difficulty3Master->SetActive(hasMaster && isUnlocked);
}

void PnlStage::UnknowMusic() const {
    m_MusicNameTitle->setText("?????");
    m_ArtistNameTitle->setText("???");
    ShowRevealed(false);
    // A locked song shows the lock here even if it has no third chart, so the empty mark from
    // ShowMasterState is taken back.
    m_Difficulty3Lock->SetActive(true);
    m_Difficulty3Empty->SetActive(false);
}

void PnlStage::ShowRevealed(bool isRevealed) const {
    for (const Handle<Text>& level : {m_Difficulty1, m_Difficulty2, m_Difficulty3})
        level->gameObject().SetActive(isRevealed);
    m_BtnAhcievement->setInteractable(isRevealed);
    m_Difficult1Lock->SetActive(!isRevealed);
    m_Difficult2Lock->SetActive(!isRevealed);
}

void PnlStage::PlayMusic() {
    if (!m_CanPlayMusic) {
        AudioManager::instance().StopBGM();
        return;
    }
    // -1 means that no row has been settled yet, so the stored row and its album are used.
    if (m_CurrentSelectedMusic == -1) {
        m_CurrentSelectedMusic = PlayerData::Get<int>("Account/SelectedMusicIndex");
        m_AlbumName = PlayerData::Get<std::string>("Account/SelectedAlbumName");
    }
    AudioManager::instance().PlayBGM(SongCell(m_CurrentSelectedMusic, "demo"), m_DemoMusicFadeInTime);
}

void PnlStage::PlayCurrentSelectedMusicIfNeed() {
    if (IsSelectedMusicUnlock())
        PlayMusic();
    else
        AudioManager::instance().StopBGM();
}

void PnlStage::ReplayMusicWhenFormPnlMenuToPnlStage() {
    if (gameObject().activeInHierarchy())
        PlayMusic();
}

Task PnlStage::EnableAndPlayMusic1SecLater() {
    // For this second PlayMusic stops the background music instead of starting a demo. The call at
    // the end goes through the unlock test, so a locked song stays silent.
    m_CanPlayMusic = false;
    co_await WaitSeconds(1);
    m_CanPlayMusic = true;
    PlayCurrentSelectedMusicIfNeed();
}

} // namespace GameLogic
