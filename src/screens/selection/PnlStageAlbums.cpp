/*
 * Carries out a change of album once the album carousel has come to rest. ChangeAlbum records the
 * choice and either shows the album at once or has SwitchAlbumAnim play the new one in and the old
 * one out. In the second case the album carousel is locked until a coroutine sees the old album's
 * animation end and FinishAlbumSwitch hides it.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/data/DataManager.h"
#include "runtime/time/CoroutineManager.h"
#include "screens/menus/BgEffect.h"
#include "screens/selection/AnimatorWaits.h"
#include "screens/selection/PnlStage.h"

namespace GameLogic {

void PnlStage::ChangeAlbum(int i) {
    if (i == 0) {
        KnowAlbum();
    } else {
        UnknowAlbum();
        UnknowMusic();
    }
    m_BtnPlay->gameObject().SetActive(i == 0);
    // An index without an album changes the controls above but leaves the last valid choice in
    // place.
    if (i < 0 || i >= std::ssize(m_AlbumAnimators))
        return;

    m_CurrentSelectedAlbum = i;
    // Table names count from one: index 0 gives "ALBUM1".
    m_AlbumName = fmt::format("ALBUM{}", i + 1);
    PlayerData::Set("Account/SelectedAlbumIndex", i);
    // An album that replaced itself would never be seen to leave.
    if (m_ShouldPlayAlbumSwitchAnim && i != m_PreSelectedAlbum)
        SwitchAlbumAnim();
    else
        SetAlbumActive(i, true);
    m_ShouldPlayAlbumSwitchAnim = true;
    m_PreSelectedAlbum = i;
}

void PnlStage::ShowSongControls(bool isShown) const {
    m_StagePreviousButton->gameObject().SetActive(isShown);
    m_StageNextButton->gameObject().SetActive(isShown);
    // The first album is the only one revealed, so only its carousel has a bar to show or hide.
    const Handle<CarouselScrollView> songs = m_MusicCarouselScrolls.empty() ? nullptr : m_MusicCarouselScrolls.front();
    if (songs && songs->processBar)
        songs->processBar->gameObject().SetActive(isShown);
}

void PnlStage::SetAlbumActive(int index, bool isActive) const {
    m_StagesRoot->GetChild(index)->SetActive(isActive);
    if (const Handle<BgEffect> background = GetBgEffect(index))
        background->gameObject().SetActive(isActive);
}

void PnlStage::SwitchAlbumAnim() {
    // The album has to be active before its animator is asked to play, as PlayIfRunning skips one
    // that is not.
    SetAlbumActive(m_CurrentSelectedAlbum, true);
    PlayIfRunning(m_AlbumAnimators[m_CurrentSelectedAlbum], m_AnimNameAlbumIn);
    if (const Handle<BgEffect> background = GetBgEffect(m_CurrentSelectedAlbum))
        background->FadeIn();

    const int previous = m_PreSelectedAlbum;
    // With no album to leave, this returns before the carousel is locked, since nothing would
    // unlock it.
    if (previous < 0)
        return;
    if (const Handle<BgEffect> background = GetBgEffect(previous))
        background->FadeOut();
    m_PlayingAnimator = m_AlbumAnimators[previous];
    PlayIfRunning(m_PlayingAnimator, m_AnimNameAlbumOut);
    m_AlbumCarouselScrollView->interactable = false;

    const Handle<PnlStage> self = this;
    const auto finish = [self, previous] {
        if (self)
            self->FinishAlbumSwitch(previous);
    };
    // If the panel is gone, the condition holds at once, so the coroutine ends and `finish` does
    // nothing.
    CoroutineManager::instance().StartCoroutine(finish, [self] { return !self || self->isAnimiatorFinish(); });
}

void PnlStage::FinishAlbumSwitch(int previous) const {
    // The old album may have been chosen again during the wait, and then it must stay visible.
    if (previous != m_CurrentSelectedAlbum)
        SetAlbumActive(previous, false);
    m_AlbumCarouselScrollView->interactable = true;
}

bool PnlStage::isAnimiatorFinish() const {
    return HasPlayedThrough(m_PlayingAnimator, m_AnimNameAlbumOut);
}

Handle<BgEffect> PnlStage::GetBgEffect(int index) const {
    return index >= 0 && index < std::ssize(m_BgEffects) ? m_BgEffects[index] : nullptr;
}

} // namespace GameLogic
