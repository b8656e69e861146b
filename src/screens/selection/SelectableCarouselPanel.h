#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/variables/IVariable.h"
#include "runtime/scenes/IPreWarm.h"

namespace Engine {
class Animator;
class Button;
} // namespace Engine

namespace QuilloTools {
class CarouselScrollView;
}

namespace GameLogic {

/// A panel on which the player picks an item from a carousel and applies it, such as a character or an elfin.
///
/// Each time it opens, it first tours the items of its type that are newly unlocked, with touch locked. It is the
/// content that keeps an unowned item from being applied, and that clears "lockNew" once an item has been shown.
class SelectableCarouselPanel : public Component, public IPreWarm {
public:
    static void Describe(TypeBuilder<SelectableCarouselPanel>& type);

    void PreWarm(int slice) override;

    /// Another item is under the cursor.
    void ChangeItem(int i);
    /// Applies the item under the cursor, or takes it off if that is allowed, and saves.
    void OnClickApply();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void PlayApply();
    void PlayNoApply();
    void PlayFadeIn() const;
    void PlayFadeOut() const;
    bool isAnimiatorFinish() const;
    void EnableApplyShowImage(bool isEnabled) const;

    std::vector<int> NewlyUnlockedIndices() const;
    Task PlayScrollToAndUnLockAnims();

    std::string m_AnimApply;
    std::string m_AnimNoApply;
    Handle<GameObject> m_Apply;
    Handle<GameObject> m_ApplyShowObject;
    Handle<Button> m_BtnApply;
    Handle<Button> m_BtnBackPnlMenus;
    bool m_CanCancleSelected = false;
    Handle<CarouselScrollView> m_CarouselScrollView;
    Ref<IVariable> m_IndexData; ///< -1 for none.
    Handle<GameObject> m_InUse;
    std::string m_ItemDataName;

    Handle<Animator> m_Anim;
    TaskHandle m_PendingHide;
    TaskHandle m_Tour;
};

} // namespace GameLogic
