#pragma once

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"
#include "engine/animation/Tween.h"

namespace QuilloTools::Actions {

/// Sets or moves a slider or, on an object without one, an image's fill. With a duration, a value above 1 fills it
/// once for each whole unit and ends on the remainder, as an experience bar does. The laps cost the same however many
/// there are; when several end within one frame, the gauge shows the end of one.
class SetSliderValue : public Action {
public:
    static void Describe(TypeBuilder<SetSliderValue>& type);

    float duration() const override { return FloatOf(m_Duration); }
    /// Completes the last run first.
    void Execute() override;
    void Exit() override { m_Tweener.Kill(); }
    void Pause() override { m_Tweener.Pause(); }
    void Resume() override { m_Tweener.Play(); }

private:
    template <class Gauge>
    void Move(const Handle<Gauge>& gauge, float (Gauge::*get)() const, void (Gauge::*set)(float));
    template <class Gauge>
    static Tween LapsAfterTheFirst(const Handle<Gauge>& gauge, float (Gauge::*get)() const, void (Gauge::*set)(float),
                                   double count, float lapSeconds);

    Target m_Object;
    Ref<IVariable> m_Percent;
    Ref<IVariable> m_Duration;
    Ref<IVariable> m_Curve;

    Tween m_Tweener; ///< A single tween, or the sequence of laps.
};

} // namespace QuilloTools::Actions
