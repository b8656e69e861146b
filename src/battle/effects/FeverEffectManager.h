#pragma once

#include <vector>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace GameLogic {

/// The fever's background and particles, and the white flash that ends them. Its object is active only while they show.
class FeverEffectManager : public Component {
public:
    static void Describe(TypeBuilder<FeverEffectManager>& type);

    /// The battle scene's, once it has started; none otherwise.
    static Handle<FeverEffectManager> instance();

    /// Does nothing while the last fever still shows.
    void ActivateFever();
    /// Starts the closing flash.
    void CancelFeverEffect() { m_IsActivatedComeOut = true; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void FindParts();
    void PlayBackground(std::string_view state) const;
    void ShowParticles(bool isShown) const;
    void StepClosing();
    void FadeFlashIn(float alpha);
    void FadeFlashOut(float alpha);

    /// Where the background waits, out of view.
    Vec3 m_OutScenePosition{14.08f, 0.96f, 0};
    Handle<GameObject> m_BackGround;
    Handle<Animator> m_BkgAnimator;
    Handle<SpriteRenderer> m_WhitBoardRender;
    std::vector<Handle<GameObject>> m_Particles;
    bool m_IsActivatedComeOut = false; ///< The fever is being closed.
    bool m_IfShow = true;              ///< The flash is still getting brighter.
};

} // namespace GameLogic
