/*
 * Plays the fade states of a background on its own animator, and turns the rotating kind a little
 * each frame at a speed taken from the carousel.
 */
#include "screens/menus/BgEffect.h"

#include <cmath>

#include "behaviour/carousel/CarouselScrollView.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace GameLogic {

void BgEffect::Describe(TypeBuilder<BgEffect>& type) {
    type.Field("fadeInAnimName", &BgEffect::m_FadeInAnimName);
    type.Field("fadeOutAnimName", &BgEffect::m_FadeOutAnimName);
}

void BgEffect::OnCreated() {
    m_Animator = gameObject().GetComponent<Animator>();
}

// Without an animator, or with an empty state name, a fade does nothing.
void BgEffect::Play(const std::string& state) const {
    if (m_Animator && !state.empty())
        m_Animator->Play(state);
}

void BgEffectImageRotation::Describe(TypeBuilder<BgEffectImageRotation>& type) {
    type.Field("carouselScrollView", &BgEffectImageRotation::m_CarouselScrollView);
    type.Field("staticRotateSpeed", &BgEffectImageRotation::m_StaticRotateSpeed);
    type.Field("speedFactor", &BgEffectImageRotation::m_SpeedFactor);
}

void BgEffectImageRotation::Update() {
    constexpr float standstill = 1e-6f;
    const float velocity = m_CarouselScrollView ? m_CarouselScrollView->velocity() : 0;
    // At rest the last direction is kept, as the sign of a zero velocity would say nothing about
    // the last movement.
    if (std::abs(velocity) > standstill)
        m_Direction = std::copysign(1.0f, velocity);
    // The resting speed is a lower bound and isn't added. With the defaults, a velocity of 3 or -3
    // gives 30 degrees a second, and 0.1 gives 2 rather than 1.
    const float speed = std::max(std::abs(velocity) * m_SpeedFactor, m_StaticRotateSpeed);
    const float turned = transform().localRotation() - speed * Time::deltaTime() * m_Direction;
    transform().setLocalRotation(std::fmod(turned, 360.0f));
}

} // namespace GameLogic
