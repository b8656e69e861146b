/*
 * Runs a panel where an item is picked from a carousel and put in use. The index in m_IndexData is
 * the one record of what is in use: OnClickApply changes it, and ChangeItem compares it with the
 * item under the cursor to choose between the "in use" and "apply" looks. Opening the panel may
 * also start a tour of new items, which locks touch while it runs. PreWarm has to run first, since
 * it connects the button and the carousel and finds the animator.
 */
#include "screens/selection/SelectableCarouselPanel.h"

#include <algorithm>

#include "behaviour/carousel/CarouselScrollView.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/time/CoroutineManager.h"
#include "screens/selection/AnimatorWaits.h"

namespace GameLogic {
namespace {

// How long the tour rests on each new item.
constexpr float TOUR_STOP_SECONDS = 2;
// A last rest before touch is given back.
constexpr float TOUR_END_SECONDS = 0.5f;

} // namespace

void SelectableCarouselPanel::Describe(TypeBuilder<SelectableCarouselPanel>& type) {
    using Self = SelectableCarouselPanel;
    type.Field("animApply", &Self::m_AnimApply);
    type.Field("animNoApply", &Self::m_AnimNoApply);
    type.Field("apply", &Self::m_Apply);
    type.Field("applyShowObject", &Self::m_ApplyShowObject);
    type.Field("btnApply", &Self::m_BtnApply);
    type.Field("btnBackPnlMenus", &Self::m_BtnBackPnlMenus);
    type.Field("canCancleSelected", &Self::m_CanCancleSelected);
    type.Field("carouselScrollView", &Self::m_CarouselScrollView);
    type.Field("indexData", &Self::m_IndexData);
    type.Field("inUse", &Self::m_InUse);
    type.Field("itemDataName", &Self::m_ItemDataName);
}

void SelectableCarouselPanel::PreWarm(int slice) {
    // The listeners are added in the first slice only; adding them in further slices would make
    // one click apply twice.
    if (slice != 0)
        return;
    m_BtnApply->onClick.Add(this, [this] { OnClickApply(); });
    m_CarouselScrollView->onItemIndexChange.Add(this, [this](int i) { ChangeItem(i); });
    if (m_BtnBackPnlMenus)
        m_BtnBackPnlMenus->onClick.Add(this, [this] { EnableApplyShowImage(false); });
    if (m_ApplyShowObject)
        m_Anim = m_ApplyShowObject->GetComponent<Animator>();
}

void SelectableCarouselPanel::OnEnabled() {
    EnableApplyShowImage(true);
    if (!m_ItemDataName.empty())
        m_Tour = StartTask(PlayScrollToAndUnLockAnims());
}

void SelectableCarouselPanel::OnDisabled() {
    // A tour stopped halfway never reaches its own "UI/EnableTouch", so touch is given back here.
    // The event also goes out when no tour was running.
    m_Tour.Stop();
    EventManager::instance().Invoke("UI/EnableTouch");
}

void SelectableCarouselPanel::ChangeItem(int i) {
    if (i == VariableUtils::GetResult<int>(m_IndexData))
        PlayApply();
    else
        PlayNoApply();
}

void SelectableCarouselPanel::OnClickApply() {
    const int selected = m_CarouselScrollView->selectItemIndex();
    const bool isInUse = selected == VariableUtils::GetResult<int>(m_IndexData);
    // In its first frame the carousel has nothing under the cursor.
    if (selected < 0 || (isInUse && !m_CanCancleSelected))
        return;
    // With item 3 in use, a click on 5 stores 5. A click on 3 itself stores -1, and gets this far
    // only if m_CanCancleSelected is set.
    VariableUtils::SetResult(m_IndexData, isInUse ? -1 : selected);
    DataManager::instance().Save();
    // The cursor has not moved, so the look is refreshed by a direct call.
    ChangeItem(selected);
}

void SelectableCarouselPanel::PlayApply() {
    // A hide left waiting by PlayNoApply would otherwise switch off the object that is shown again
    // below.
    m_PendingHide.Stop();
    m_InUse->SetActive(true);
    m_Apply->SetActive(false);
    if (m_ApplyShowObject)
        m_ApplyShowObject->SetActive(true);
    PlayFadeIn();
}

void SelectableCarouselPanel::PlayNoApply() {
    m_Apply->SetActive(true);
    m_InUse->SetActive(false);
    // A fade-out is already under way, and playing it again for each further item passed would
    // restart it.
    if (m_PendingHide.isRunning())
        return;
    if (m_ApplyShowObject && m_Anim) {
        // The coroutine belongs to the manager and can outlast this panel, so it holds handles and
        // tests them. If the panel is gone, the wait counts as over and the object is hidden at
        // once.
        const auto hide = [shown = m_ApplyShowObject] {
            if (shown)
                shown->SetActive(false);
        };
        const auto hasFaded = [self = Handle(this)] { return !self || self->isAnimiatorFinish(); };
        m_PendingHide = CoroutineManager::instance().StartCoroutine(hide, hasFaded);
    }
    PlayFadeOut();
}

void SelectableCarouselPanel::PlayFadeIn() const {
    PlayIfRunning(m_Anim, m_AnimApply);
}

void SelectableCarouselPanel::PlayFadeOut() const {
    PlayIfRunning(m_Anim, m_AnimNoApply);
}

bool SelectableCarouselPanel::isAnimiatorFinish() const {
    return HasPlayedThrough(m_Anim, m_AnimNoApply);
}

void SelectableCarouselPanel::EnableApplyShowImage(bool isEnabled) const {
    // Switches only the picture, not the object, so the active state set by PlayApply and
    // PlayNoApply is left as it was. Without the object or an Image on it, nothing happens.
    if (const Handle<Image> image = m_ApplyShowObject ? m_ApplyShowObject->GetComponent<Image>() : nullptr)
        image->setEnabled(isEnabled);
}

std::vector<int> SelectableCarouselPanel::NewlyUnlockedIndices() const {
    std::vector<int> indices;
    for (const Ref<IData>& item : PlayerData::GetList("Account/Items")->items) {
        if (item->Get<bool>("lockNew") && item->Get<std::string>("type") == m_ItemDataName)
            indices.push_back(item->Get<int>("index"));
    }
    // Sorted so that the tour moves through the carousel in one direction, whatever the order of
    // the player's items.
    std::ranges::sort(indices);
    return indices;
}

Task SelectableCarouselPanel::PlayScrollToAndUnLockAnims() {
    const std::vector<int> indices = NewlyUnlockedIndices();
    // Leaves before touch is locked, so there is nothing to undo.
    if (indices.empty())
        co_return;
    EventManager::instance().Invoke("UI/DisableTouch");
    // A carousel inside the panel is enabled after it, and would forget a scroll begun before that.
    if (!m_CarouselScrollView->IsActive())
        co_await WaitNextFrame();

    // The first item is reached with a duration of 0; the later ones scroll at the carousel's own
    // switch duration.
    float duration = 0;
    for (const int index : indices) {
        co_await m_CarouselScrollView->PlayScrollTo(static_cast<float>(index), duration, false);
        co_await WaitRealSeconds(TOUR_STOP_SECONDS);
        duration = m_CarouselScrollView->switchDuration();
    }
    co_await WaitRealSeconds(TOUR_END_SECONDS);
    EventManager::instance().Invoke("UI/EnableTouch");
}

} // namespace GameLogic
