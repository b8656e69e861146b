#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Framework.h"

namespace Engine {
class Button;
}

namespace GameLogic {

/// Remembers which main panel is open (home, stage or preparation), hides it under the menu and brings it back.
/// It follows the panels' activation, so they must be shown and hidden in no other way.
class AutoPushPopPanel : public Component {
public:
    static void Describe(TypeBuilder<AutoPushPopPanel>& type);

protected:
    void OnCreated() override;

private:
    void OnEnablePnlMenu();
    void OnDisablePnlMenu();
    void OnEnablePnlStage();
    void OnDisablePnlStage();
    void OnEnablePnlPreparation() { m_PreActivePanel = m_PnlPreparation; }
    void OnClickBtnPreparationBackToStage() { m_PreActivePanel = m_PnlStage; }

    Handle<Button> m_BtnPreparationBackToStage;
    Handle<GameObject> m_PreActivePanel;
    Handle<GameObject> m_PnlHome;
    Handle<GameObject> m_PnlMenu;
    Handle<GameObject> m_PnlNavigation;
    Handle<GameObject> m_PnlPreparation;
    Handle<GameObject> m_PnlStage;
    Handle<Button> m_BtnMenusBack;
};

} // namespace GameLogic
