/*
 * Small components that act on a neighbouring object when they are enabled, disabled or started;
 * none of them does work every frame. Most are told what to act on through the fields in their
 * Describe, while ToggleAnimation looks it up on its own object and also follows a signal.
 */
#include "screens/menus/SmallBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/variables/VariableUtils.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {

void AutoActiveGameObject::Describe(TypeBuilder<AutoActiveGameObject>& type) {
    type.Field("obj", &AutoActiveGameObject::m_Obj);
}

// Serves both enabling and disabling. A target that is unset or already destroyed is passed over.
void AutoActiveGameObject::Switch(bool isOn) const {
    if (m_Obj)
        m_Obj->SetActive(isOn);
}

void AutoActiveImageEffect::Describe(TypeBuilder<AutoActiveImageEffect>& type) {
    type.Field("imageEffect", &AutoActiveImageEffect::m_ImageEffect);
}

void AutoActiveImageEffect::Switch(bool isOn) const {
    if (m_ImageEffect)
        m_ImageEffect->setEnabled(isOn);
}

void DesElfinIfLessThanZero::Describe(TypeBuilder<DesElfinIfLessThanZero>& type) {
    type.Field("elfinIndex", &DesElfinIfLessThanZero::m_ElfinIndex);
}

// Checked at each enabling: an index of -1 removes the child, 0 or more leaves it. The count is
// tested because the child may be missing, for instance after an earlier removal.
void DesElfinIfLessThanZero::OnEnabled() {
    if (VariableUtils::GetResult<int>(m_ElfinIndex) < 0 && gameObject().childCount() > 0)
        gameObject().GetChild(0)->Destroy();
}

void OverrideSortingLayer::Describe(TypeBuilder<OverrideSortingLayer>& type) {
    type.Field("layerName", &OverrideSortingLayer::m_LayerName);
    type.Field("sortingOrder", &OverrideSortingLayer::m_SortingOrder);
}

// Runs once, so renderers added below this object later keep their own layer and order.
void OverrideSortingLayer::OnStarted() {
    for (const Handle<Renderer>& renderer : gameObject().GetComponentsInChildren<Renderer>()) {
        renderer->setSortingLayerName(m_LayerName);
        renderer->setSortingOrder(m_SortingOrder);
    }
}

void PnlAchvFix::Describe(TypeBuilder<PnlAchvFix>& type) {
    type.Field("target", &PnlAchvFix::m_Target);
}

void PnlAchvFix::OnStarted() {
    if (!m_Target)
        return;
    m_Target->SetActive(false);
    // Holds its own copy of the handle, so it doesn't depend on this component still being there
    // when the delay ends.
    const auto showAgain = [target = m_Target] {
        if (target)
            target->SetActive(true);
    };
    CoroutineManager::instance().Delay(showAgain, 1, false);
}

// Has to run before OnEnabled, which reads the toggle without a test. The object must therefore
// carry a Toggle, while an Animator may be missing.
void ToggleAnimation::OnCreated() {
    m_Toggle = gameObject().GetComponent<Toggle>();
    m_Animator = gameObject().GetComponent<Animator>();
    m_Toggle->onValueChanged.Add(this, [this](bool isOn) { OnValueChange(isOn); });
}

// The signal reports only changes, so the state the toggle already has is played here.
void ToggleAnimation::OnEnabled() {
    OnValueChange(m_Toggle->isOn());
}

void ToggleAnimation::OnValueChange(bool isOn) const {
    if (m_Animator)
        m_Animator->Play(isOn ? "On" : "Off", 0);
}

} // namespace GameLogic
