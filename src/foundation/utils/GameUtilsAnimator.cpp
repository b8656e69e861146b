#include <cmath>

#include "engine/animation/Animator.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::GameUtils {
namespace {

constexpr float COMPLETE_NORMALIZED_TIME = 0.99f;

/// An animator on an inactive object is in no state.
AnimatorStateInfo CurrentState(const Animator& animator) {
    return animator.gameObject().activeInHierarchy() ? animator.GetCurrentStateInfo() : AnimatorStateInfo();
}

} // namespace

float GetTime(const Animator& animator) {
    const AnimatorStateInfo state = CurrentState(animator);
    return state.length == 0 ? 0 : state.length * std::fmod(state.normalizedTime, 1.0f);
}

void SetTime(Animator& animator, float time) {
    const AnimatorStateInfo state = CurrentState(animator);
    if (state.length > 0)
        animator.Play(state.shortNameHash, 0, time / state.length);
}

bool IsComplete(const Animator& animator) {
    const AnimatorStateInfo state = CurrentState(animator);
    return !animator.gameObject().activeInHierarchy() || state.loop || state.normalizedTime >= COMPLETE_NORMALIZED_TIME;
}

std::string GetCurrentAnimName(const Animator& animator) {
    const AnimatorStateInfo state = CurrentState(animator);
    return animator.FindClip(state.name) ? std::string(state.name) : "";
}

} // namespace QuilloTools::GameUtils
