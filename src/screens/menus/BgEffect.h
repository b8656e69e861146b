#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Animator;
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

} // namespace GameLogic
