#include "screens/menus/BgEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace GameLogic {

void BgEffect::Describe(TypeBuilder<BgEffect>& type) {
    type.Field("fadeInAnimName", &BgEffect::m_FadeInAnimName);
    type.Field("fadeOutAnimName", &BgEffect::m_FadeOutAnimName);
}

void BgEffect::OnCreated() {
    m_Animator = gameObject().GetComponent<Animator>();
}

void BgEffect::Play(const std::string& state) const {
    if (m_Animator && !state.empty())
        m_Animator->Play(state);
}

} // namespace GameLogic
