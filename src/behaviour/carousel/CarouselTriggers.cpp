/*
 * Passes a carousel's indices on to the actions of its cells and listeners. A cell is handed its
 * index by the carousel through UpdateData, while the two selection triggers subscribe to a signal
 * of their target when they are entered. Both ways store the index in the variable found on the
 * same object before the actions run, so the actions can read it.
 */
#include "behaviour/carousel/CarouselTriggers.h"

#include "behaviour/actions/CreateOne.h"
#include "behaviour/carousel/CarouselScrollView.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/variables/Constance.h"
#include "foundation/variables/VariableBehaviour.h"
#include "foundation/variables/VariableUtils.h"

namespace QuilloTools::Events {
namespace {

// The variable must be a literal that already holds a value. Otherwise the error is logged and the
// callers get null: a cell still runs its actions, but a selection trigger does not subscribe.
Handle<VariableBehaviour> FindIndexVariable(const GameObject& object) {
    const Handle<VariableBehaviour> holder = object.GetComponent<VariableBehaviour>();
    if (holder && holder->variable.As<Constance>() && !holder->result().isNone())
        return holder;
    Log::Error("An int variable required! from gameobject {}", object.name());
    return nullptr;
}

} // namespace

void OnCarouselScrollViewCellUpdate::Init() {
    m_Animator = gameObject().GetComponent<Animator>();
    m_Variables = FindIndexVariable(gameObject());
    // The cells of a hidden panel are filled before they have ever been active.
    Enter();
}

void OnCarouselScrollViewCellUpdate::UpdateData(int dataInd) {
    if (m_Variables)
        m_Variables->setResult(dataInd);
    // These actions take the index directly, and need it before Execute runs them.
    for (const Ref<Actions::CreateOne>& action : GetPlayables<Actions::CreateOne>())
        action->SetIndex(dataInd);
    Execute();
}

void OnCarouselScrollViewCellUpdate::UpdatePosition(int animHash, float position) {
    // Recorded even without an animator, because the carousel sorts its cells by it.
    m_AnimPos = position;
    if (!m_Animator)
        return;
    m_Animator->Play(animHash, Animator::ANY_LAYER, position);
    // At speed 0 the scroll position alone moves the animation, not the clock.
    m_Animator->setSpeed(0);
}

int OnCarouselScrollViewCellUpdate::GetDataIndex() const {
    return m_Variables ? VariableUtils::GetResult<int>(m_Variables->variable) : -1;
}

void OnCarouselScrollViewSelectItem::Describe(TypeBuilder<OnCarouselScrollViewSelectItem>& type) {
    type.Field("target", &OnCarouselScrollViewSelectItem::m_Target);
}

void OnCarouselScrollViewSelectItem::OnEnter() {
    m_Variables = FindIndexVariable(gameObject());
    if (!m_Variables)
        return;
    SignalOf(*m_Target).Add(this, [this](int index) {
        if (m_Variables)
            m_Variables->setResult(index);
        Execute();
    });
}

Signal<int>& OnCarouselScrollViewSelectItem::SignalOf(CarouselScrollView& carousel) const {
    return carousel.onItemIndexChange;
}

// Only the choice of signal differs; finding the variable, storing the index and running the
// actions are inherited.
Signal<int>& OnCarouselScrollViewFinalSelectItem::SignalOf(CarouselScrollView& carousel) const {
    return carousel.onFinalItemIndexChange;
}

} // namespace QuilloTools::Events
