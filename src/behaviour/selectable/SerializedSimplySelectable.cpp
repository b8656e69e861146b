/*
 * Caches the canvas groups' verdict when they change, so that IsInteractable only has to combine
 * it with the control's own flag.
 */
#include "behaviour/selectable/SerializedSimplySelectable.h"

#include "engine/core/TypeBuilder.h"

namespace QuilloTools {

void SerializedSimplySelectable::Describe(TypeBuilder<SerializedSimplySelectable>& type) {
    type.Field("interactable", &SerializedSimplySelectable::interactable);
}

void SerializedSimplySelectable::OnCanvasGroupChanged() {
    m_GroupsAllowInteraction = CanvasGroup::EffectOn(gameObject()).interactable;
}

} // namespace QuilloTools
