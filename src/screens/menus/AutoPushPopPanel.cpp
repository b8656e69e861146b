/*
 * Keeps `m_PreActivePanel` in step with the panels through their enable and disable hooks and two
 * back buttons. Opening the menu hides the remembered panel, and the menu's back button restores
 * it. Handlers switch panels themselves and so set off other handlers, which is why they check the
 * remembered panel and the state of the others before they act.
 */
#include "screens/menus/AutoPushPopPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utils/GameUtils.h"
#include "screens/menus/EnableDisableHooker.h"

namespace GameLogic {

namespace {

// The hooker is shared by whoever asks for the same panel, so the stage's two handlers sit on one
// component.
EnableDisableHooker& HookerOf(const Handle<GameObject>& panel) {
    return *GameUtils::GetOrAddComponent<EnableDisableHooker>(*panel);
}

} // namespace

void AutoPushPopPanel::Describe(TypeBuilder<AutoPushPopPanel>& type) {
    type.Field("btnPreparationBackToStage", &AutoPushPopPanel::m_BtnPreparationBackToStage);
    type.Field("pnlHome", &AutoPushPopPanel::m_PnlHome);
    type.Field("pnlMenu", &AutoPushPopPanel::m_PnlMenu);
    type.Field("pnlNavigation", &AutoPushPopPanel::m_PnlNavigation);
    type.Field("pnlPreparation", &AutoPushPopPanel::m_PnlPreparation);
    type.Field("pnlStage", &AutoPushPopPanel::m_PnlStage);
    type.Field("btnMenusBack", &AutoPushPopPanel::m_BtnMenusBack);
}

void AutoPushPopPanel::OnCreated() {
    HookerOf(m_PnlMenu).onEnable.Add(this, [this](GameObject&) { OnEnablePnlMenu(); });
    HookerOf(m_PnlStage).onEnable.Add(this, [this](GameObject&) { OnEnablePnlStage(); });
    HookerOf(m_PnlStage).onDisable.Add(this, [this](GameObject&) { OnDisablePnlStage(); });
    HookerOf(m_PnlPreparation).onEnable.Add(this, [this](GameObject&) { OnEnablePnlPreparation(); });
    m_BtnMenusBack->onClick.Add(this, [this] { OnDisablePnlMenu(); });
    m_BtnPreparationBackToStage->onClick.Add(this, [this] { OnClickBtnPreparationBackToStage(); });
    m_PreActivePanel = m_PnlHome;
}

// Preparation lies over the stage, so both have to go. Switching the stage off here runs
// `OnDisablePnlStage`, which does nothing because the menu is already active.
void AutoPushPopPanel::OnEnablePnlMenu() {
    m_PreActivePanel->SetActive(false);
    if (m_PreActivePanel == m_PnlPreparation)
        m_PnlStage->SetActive(false);
    m_PnlNavigation->SetActive(false);
}

void AutoPushPopPanel::OnDisablePnlMenu() {
    // This must come before the stage is switched on. `OnEnablePnlStage` then sees preparation
    // active and leaves it as the remembered panel; in the other order the stage would take its
    // place.
    m_PreActivePanel->SetActive(true);
    if (m_PreActivePanel == m_PnlPreparation) {
        m_PnlStage->SetActive(true);
        if (const Handle<Animator> animator = m_PnlStage->GetComponent<Animator>())
            animator->Play("StageToPreparation", 0, 1);
    }
    m_PnlNavigation->SetActive(true);
}

void AutoPushPopPanel::OnEnablePnlStage() {
    if (m_PreActivePanel == m_PnlHome)
        m_PnlHome->SetActive(false);
    // With preparation active, the stage is only coming back beneath it.
    if (!m_PnlPreparation->activeSelf())
        m_PreActivePanel = m_PnlStage;
}

void AutoPushPopPanel::OnDisablePnlStage() {
    // A stage panel that is still switched on is going down with its scene.
    const bool wasLeftForHome = !m_PnlStage->activeSelf() && !m_PnlMenu->activeSelf();
    // Home returns only if the stage was the remembered panel and was itself switched off with the
    // menu closed. A stage hidden by the menu fails the second test, and one hidden while
    // preparation is remembered fails the first.
    if (m_PreActivePanel != m_PnlStage || !wasLeftForHome)
        return;
    m_PnlHome->SetActive(true);
    m_PreActivePanel = m_PnlHome;
}

} // namespace GameLogic
