#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Framework.h"

// For panels whose animators are optional: one that is missing or switched off plays nothing and holds nothing up.

namespace GameLogic {

inline void PlayIfRunning(const Handle<Animator>& animator, std::string_view state) {
    if (animator && animator->isActiveAndEnabled())
        animator->Play(state);
}

inline bool HasPlayedThrough(const Handle<Animator>& animator, std::string_view state) {
    if (!animator || !animator->isActiveAndEnabled())
        return true;
    const AnimatorStateInfo current = animator->GetCurrentStateInfo();
    return current.IsName(state) && current.normalizedTime > 1;
}

} // namespace GameLogic
