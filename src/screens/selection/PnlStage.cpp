/*
 * Connects the carousels and buttons of the song selection to their handlers. PreWarm does so in
 * two slices: the first gathers each album's animator, song carousel and background, the second
 * subscribes to the album carousel and the buttons. The gathered lists share one index, the
 * album's place under the stages root, which is also the index that the album carousel reports.
 * While a carousel moves, the play button is disabled, and a moving song carousel blocks the album
 * carousel too.
 */
#include "screens/selection/PnlStage.h"

#include <utility>

#include "behaviour/carousel/CarouselTriggers.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/time/CoroutineManager.h"
#include "screens/menus/BgEffect.h"
#include "screens/menus/EnableDisableHooker.h"
#include "screens/menus/ShowText.h"

namespace GameLogic {

void PnlStage::Describe(TypeBuilder<PnlStage>& type) {
    type.Field("albumCarouselScrollView", &PnlStage::m_AlbumCarouselScrollView);
    type.Field("animNameAlbumIn", &PnlStage::m_AnimNameAlbumIn);
    type.Field("animNameAlbumOut", &PnlStage::m_AnimNameAlbumOut);
    type.Field("artistNameTitle", &PnlStage::m_ArtistNameTitle);
    type.Field("bgsRoot", &PnlStage::m_BgsRoot);
    type.Field("btnAhcievement", &PnlStage::m_BtnAhcievement);
    type.Field("btnEnter", &PnlStage::m_BtnEnter);
    type.Field("btnBackInPnlMenu", &PnlStage::m_BtnBackInPnlMenu);
    type.Field("btnPlay", &PnlStage::m_BtnPlay);
    type.Field("showText", &PnlStage::m_ShowText);
    type.Field("pnlPreparation", &PnlStage::m_PnlPreparation);
    type.Field("btnBackToStage", &PnlStage::m_BtnBackToStage);
    type.Field("demoMusicFadeInTime", &PnlStage::m_DemoMusicFadeInTime);
    type.Field("difficult1Lock", &PnlStage::m_Difficult1Lock);
    type.Field("difficult2Lock", &PnlStage::m_Difficult2Lock);
    type.Field("difficulty1", &PnlStage::m_Difficulty1);
    type.Field("difficulty2", &PnlStage::m_Difficulty2);
    type.Field("difficulty3", &PnlStage::m_Difficulty3);
    type.Field("difficulty3Empty", &PnlStage::m_Difficulty3Empty);
    type.Field("difficulty3Lock", &PnlStage::m_Difficulty3Lock);
    type.Field("difficulty3Master", &PnlStage::m_Difficulty3Master);
    type.Field("emptyMaster", &PnlStage::m_EmptyMaster);
    type.Field("musicNameTitle", &PnlStage::m_MusicNameTitle);
    type.Field("stageNextButton", &PnlStage::m_StageNextButton);
    type.Field("stagePreviousButton", &PnlStage::m_StagePreviousButton);
    type.Field("stagesRoot", &PnlStage::m_StagesRoot);
}

void PnlStage::PreWarm(int slice) {
    if (slice == 0)
        CollectAlbums();
    else if (slice == 1)
        SubscribeControls();
}

// The lists are appended to and not cleared, so this is meant to run once.
void PnlStage::CollectAlbums() {
    // Every album and background starts hidden; ChangeAlbum then activates the chosen one.
    for (const Handle<GameObject>& root : {m_StagesRoot, m_BgsRoot}) {
        for (int i = 0; i < root->childCount(); ++i)
            root->GetChild(i)->SetActive(false);
    }
    // The backgrounds may have just been deactivated, so the search has to include inactive
    // objects. GetBgEffect looks them up by album index, so their order must match that of the
    // albums.
    m_BgEffects = gameObject().GetComponentsInChildren<BgEffect>(Inactive::Include);

    for (int i = 0; i < m_StagesRoot->childCount(); ++i) {
        const Handle<GameObject> album = m_StagesRoot->GetChild(i);
        // An album without a carousel still gets an entry, or the indices of all later albums
        // would shift.
        m_MusicCarouselScrolls.push_back(album->GetComponentInChildren<CarouselScrollView>(Inactive::Include));
        if (m_MusicCarouselScrolls.back())
            Subscribe(*m_MusicCarouselScrolls.back());
        m_AlbumAnimators.push_back(album->GetComponent<Animator>());
        // Only logged: the entry stays none, and the album switch then treats its animation as
        // already over.
        if (!m_AlbumAnimators.back())
            Log::Error(
                "Unable to find Animator of stagesRoot ,index : {0} 【】 StagesRoot 的第{0}个子结点缺乏Animator组件",
                i);
    }
}

void PnlStage::Subscribe(CarouselScrollView& songs) {
    songs.onFinalItemIndexChange.Add(this, [this](int i) { ChangeFinalMusic(i); });
    songs.onItemIndexChange.Add(this, [this](int i) { ChangeMusic(i); });
    // The song carousels share one pair of buttons.
    songs.btnPrevious = m_StagePreviousButton;
    songs.btnNext = m_StageNextButton;
    // Locking the album carousel while songs move keeps the album from changing under a song that
    // is not settled yet.
    songs.OnStateChange.Add(this, [this](State state) {
        DisableBtnPlayWhenDynamic(state);
        DisableCarouselAlbumWhenCarouselMusicDynamic(state);
    });
}

void PnlStage::SubscribeControls() {
    m_AlbumCarouselScrollView->onFinalItemIndexChange.Add(this, [this](int i) { ChangeAlbum(i); });
    m_AlbumCarouselScrollView->OnStateChange.Add(this, [this](State state) { DisableBtnPlayWhenDynamic(state); });
    m_BtnBackInPnlMenu->onClick.Add(this, [this] { ReplayMusicWhenFormPnlMenuToPnlStage(); });

    const Handle<EnableDisableHooker> hooker = GameUtils::GetOrAddComponent<EnableDisableHooker>(*m_StagesRoot);
    // Whenever the stages root is enabled again, the next album change shows its album at once,
    // without the switch animation.
    hooker->onEnable.Add(this, [this](const auto&) { m_ShouldPlayAlbumSwitchAnim = false; });

    m_BtnPlay->onClick.Add(this, [this] { OnClickBtnPlay(); });
    m_BtnEnter->onClick.Add(this, [this] {
        // A repeated click starts the wait afresh, so that two of them never run side by side.
        m_Nume.Stop();
        m_Nume = CoroutineManager::instance().StartTask(EnableAndPlayMusic1SecLater());
    });
}

void PnlStage::OnDisabled() {
    // Stopping the task may cut its silent second short, so music is allowed again here and
    // doesn't depend on the task reaching its end.
    m_CanPlayMusic = true;
    std::exchange(m_Nume, {}).Stop();
}

void PnlStage::OnClickBtnPlay() {
    // A locked song only brings up the tip; the preparation panel stays as it is.
    if (!IsSelectedMusicUnlock()) {
        m_ShowText->Show(ConfigManager::instance().GetConfigStringValue("tip", 0, "songLock").value_or(""));
        return;
    }
    m_PnlPreparation->SetActive(true);
    m_BtnBackToStage->gameObject().SetActive(true);
    if (const Handle<Animator> animator = gameObject().GetComponent<Animator>())
        animator->Play("StageToPreparation");
}

void PnlStage::DisableBtnPlayWhenDynamic(State state) const {
    m_BtnPlay->setInteractable(state == State::Static);
}

void PnlStage::DisableCarouselAlbumWhenCarouselMusicDynamic(State state) const {
    // SwitchAlbumAnim and FinishAlbumSwitch set the same flag for the length of an album switch.
    m_AlbumCarouselScrollView->interactable = state == State::Static;
}

void PnlStage::SetProperty(float propertyValue) {
    // The index is -1 until an album is chosen. After that it fits this list, since ChangeAlbum
    // checks it against `m_AlbumAnimators`, which grows in step with it.
    const Handle<CarouselScrollView> songs =
        m_CurrentSelectedAlbum < 0 ? nullptr : m_MusicCarouselScrolls[m_CurrentSelectedAlbum];
    if (!songs)
        return;
    if (const Handle<CarouselScrollView::Cell> cell = songs->GetCell(m_CurrentSelectedMusic)) {
        // The pulse is seen only at rest: a value of 1.1 scales the cell to 1.1 while the carousel
        // is static, and to 1 while it moves.
        const float scale = songs->state() == State::Static ? propertyValue : 1;
        cell->gameObject().GetChild(0)->transform().setLocalScale(Vec3(scale));
    }
}

} // namespace GameLogic
