/*
 * Drives the text and animators of several value ranges from one number. Enter resets the record
 * kept for each state and shows 0; Execute then passes the current value to Show, which updates
 * the remembered counts before it visits the states. ShowState compares the value with the range
 * and with the state's own record to decide whether the state enters, stays, leaves or is hidden.
 */
#include "behaviour/actions/Counter.h"

#include "behaviour/actions/TextTarget.h"
#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::Actions {
namespace {

void SetActive(const Value& target, bool isActive) {
    if (const Handle<GameObject> object = GameUtils::GetObject<GameObject>(target))
        object->SetActive(isActive);
}

void Restart(const StateAnim& anim, const std::string& stateName) {
    if (stateName.empty() || !anim.animator || !anim.animator->isInitialized())
        return;
    anim.animator->Rebind();
    anim.animator->Play(stateName, 0, 0);
}

bool IsPlaying(const StateAnim& anim) {
    return anim.animator && !GameUtils::IsComplete(*anim.animator);
}

bool HasComeIn(const StateAnim& anim) {
    const AnimatorStateInfo current = anim.animator ? anim.animator->GetCurrentStateInfo() : AnimatorStateInfo();
    return current.IsName(anim.inName) || current.IsName(anim.standbyName);
}

} // namespace

void StateAnim::Describe(TypeBuilder<StateAnim>& type) {
    type.Field("animator", &StateAnim::animator);
    type.Field("inName", &StateAnim::inName);
    type.Field("standbyName", &StateAnim::standbyName);
    type.Field("outName", &StateAnim::outName);
}

void State::Describe(TypeBuilder<State>& type) {
    type.Field("txtObj", &State::txtObj);
    type.Field("range", &State::range);
    type.Field("txtAnim", &State::txtAnim);
    type.Field("otherAnim", &State::otherAnim);
}

void Counter::Describe(TypeBuilder<Counter>& type) {
    type.Field("value", &Counter::m_Value);
    type.Field("states", &Counter::m_States);
}

void Counter::Enter() {
    m_PreCount = 0;
    // Records and states are paired by index, which is why Execute compares the two sizes. Fresh
    // records also mean that nothing counts as having dropped when 0 is shown next.
    m_Showings.assign(m_States.size(), {});
    Show(0);
}

void Counter::Execute() {
    // Adding or removing states after Enter is caught here too, before Show would index past the
    // records.
    if (m_Showings.size() != m_States.size())
        throw Error("A Counter was run before it was entered");
    Show(IntOf(m_Value));
}

// The values 5, 7, 0 leave `m_PreCount` at 7 and copy it to `m_PreLostCount` on the 0, so the
// parts on their way out can still show 7.
void Counter::Show(int value) {
    if (value != 0)
        m_PreCount = value;
    else
        m_PreLostCount = m_PreCount;
    for (std::size_t i = 0; i < m_States.size(); ++i)
        ShowState(m_States[i], m_Showings[i], value);
}

void Counter::ShowState(const State& state, Showing& showing, int value) const {
    const bool isBelow = static_cast<float>(value) < state.range.x;
    const bool isInRange = !isBelow && static_cast<float>(value) <= state.range.y;
    // The exchange stands first so that the new flag is stored on every call, even when `isBelow`
    // is false. With a range of 10 to 49, going from 12 to 0 is a drop, while going from 49 to 50
    // is not and plays no way out.
    const bool hasDropped = std::exchange(showing.isInRange, isInRange) && isBelow;

    // Below the range, a part stays only for the rest of its way out. Above it, the next state takes over at once.
    const auto isActive = [&](bool wasActive, const StateAnim& anim) {
        // On the drop itself the way out has not been started yet, so `hasDropped` counts without
        // asking the animator. Later calls below the range rely on `IsPlaying`.
        return isInRange || hasDropped || (isBelow && wasActive && IsPlaying(anim));
    };
    showing.isTextActive = isActive(showing.isTextActive, state.txtAnim);
    showing.isOtherActive = isActive(showing.isOtherActive, state.otherAnim);
    SetActive(state.txtObj, showing.isTextActive);
    SetActive(state.otherAnim.animator, showing.isOtherActive);

    if (isInRange) {
        Restart(state.txtAnim, state.txtAnim.inName);
        // The text enters afresh for each value shown, but the companion does so only at the lower
        // bound or when it is not yet in or standing by. For a range from 10, the value 10
        // restarts both and 11 normally just the text.
        if (value == TruncateToInt(state.range.x) || !HasComeIn(state.otherAnim))
            Restart(state.otherAnim, state.otherAnim.inName);
    } else if (hasDropped) {
        Restart(state.txtAnim, state.txtAnim.outName);
        Restart(state.otherAnim, state.otherAnim.outName);
    }
    TextTarget(state.txtObj).setText(std::to_string(isInRange ? value : m_PreLostCount));
}

void Counter::EnableAnimators(bool enabled) const {
    for (const State& state : m_States) {
        for (const Handle<Animator>& animator : {state.txtAnim.animator, state.otherAnim.animator}) {
            if (animator)
                animator->setEnabled(enabled);
        }
    }
}

} // namespace QuilloTools::Actions
