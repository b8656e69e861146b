#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Animator;
}

namespace QuilloTools {
class CarouselScrollView;
}

namespace GameLogic {

/// An album's background, which the `Animator` beside it fades in and out.
class BgEffect : public Component {
public:
    static void Describe(TypeBuilder<BgEffect>& type);

    void FadeIn() const { Play(m_FadeInAnimName); }
    void FadeOut() const { Play(m_FadeOutAnimName); }

protected:
    void OnCreated() override;

private:
    void Play(const std::string& state) const;

    std::string m_FadeInAnimName = "BgAlbumIn";
    std::string m_FadeOutAnimName = "BgAlbumOut";
    Handle<Animator> m_Animator;
};

/// A background that turns the way its carousel last moved, and faster while it moves.
class BgEffectImageRotation : public BgEffect {
public:
    static void Describe(TypeBuilder<BgEffectImageRotation>& type);

protected:
    void Update() override;

private:
    Handle<CarouselScrollView> m_CarouselScrollView;
    /// Degrees a second at rest.
    float m_StaticRotateSpeed = 2;
    /// Degrees for each item that passes.
    float m_SpeedFactor = 10;
    /// 1 is clockwise.
    float m_Direction = 1;
};

} // namespace GameLogic
