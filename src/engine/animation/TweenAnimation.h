#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A tween of one property that content sets up: a pulse, a spin, a fade. Its target is the object's transform.
class TweenAnimation : public Component {
public:
    static void Describe(TypeBuilder<TweenAnimation>& type);

    /// Empty until the object has been active.
    const Tween& tween() const { return m_Tween; }
    /// Seconds of one pass.
    float duration() const { return m_Duration; }
    /// The number of passes, or `Tween::FOREVER`.
    int loops() const { return m_Loops; }

    /// Plays from the beginning, showing the start value at once.
    void Restart();

    /// Turning it on also starts a tween that is waiting.
    void setAutoPlay(bool autoPlay);
    void setAutoKill(bool autoKill);
    /// With both set, as they are by default, the tween runs while the component is enabled and begins anew each time.
    void setRestartOnEnable(bool restart) { m_RestartOnEnable = restart; }
    void setPauseOnDisable(bool pause) { m_PauseOnDisable = pause; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    PropertyPath m_Property;
    /// One that is left out is the property's own value.
    AnimatedNumbers m_From;
    AnimatedNumbers m_To;
    /// "from" and "to" are added to the property's own value.
    bool m_Relative = false;
    float m_Duration = 1;
    float m_Delay = 0;
    Ease m_Ease = Ease::OutQuad;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    bool m_AutoPlay = true;
    bool m_AutoKill = false;
    bool m_RestartOnEnable = true;
    bool m_PauseOnDisable = true;

    Tween m_Tween;
    std::function<void(float)> m_Show;
    bool m_HasStarted = false;
};

} // namespace Engine
