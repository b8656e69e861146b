/*
 * Works out what nested groups come to and tells listeners when a group's permissions change.
 * EffectOn answers on demand by walking up from an object, while AffectDrawing applies one group's
 * alpha to the state that drawing hands down. The combined effect is computed anew at each call,
 * so a changed alpha needs no notice.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::m_Alpha);
    type.Field("interactable", &CanvasGroup::m_Interactable);
    type.Field("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::m_IgnoreParentGroups);
    type.Property("interactable", &CanvasGroup::interactable, &CanvasGroup::setInteractable);
    type.Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::setIgnoreParentGroups);
}

void CanvasGroup::setInteractable(bool interactable) {
    // The new value is stored before listeners run, so one that calls EffectOn sees it. Setting
    // the same value again tells nobody.
    if (std::exchange(m_Interactable, interactable) != interactable)
        NotifyListeners();
}

void CanvasGroup::setIgnoreParentGroups(bool ignore) {
    if (std::exchange(m_IgnoreParentGroups, ignore) != ignore)
        NotifyListeners();
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    bool isLastLevel = false;
    // The flag is tested only before the next step up, so a level with an ignoring group is still
    // finished. Alphas of 0.5 here and 0.8 on the parent give 0.4, or 0.5 if the group here
    // ignores its parents.
    for (const GameObject* level = &object; level && !isLastLevel; level = level->parent()) {
        for (const Handle<CanvasGroup>& group : level->GetComponents<CanvasGroup>()) {
            if (!group || !group->enabled())
                continue;
            effect.alpha *= Clamp01(group->m_Alpha);
            effect.interactable &= group->m_Interactable;
            effect.blocksRaycasts &= group->m_BlocksRaycasts;
            isLastLevel |= group->m_IgnoreParentGroups;
        }
    }
    return effect;
}

void CanvasGroup::AffectDrawing(CanvasState& state) const {
    // Ignoring parents drops only the inherited alpha; the inherited colour still applies.
    state.tint.a = Clamp01(m_Alpha) * (m_IgnoreParentGroups ? 1 : state.tint.a);
}

void CanvasGroup::NotifyListeners() const {
    for (const auto& listener : gameObject().GetComponentsInChildren<ICanvasGroupListener>(Inactive::Include)) {
        if (listener)
            listener->OnCanvasGroupChanged();
    }
}

} // namespace Engine
