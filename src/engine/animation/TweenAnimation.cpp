#include "engine/animation/TweenAnimation.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

template <>
struct Codec<PropertyPath> {
    static void Read(PropertyPath& path, const Reader& reader) { path = PropertyPath::Read(reader, reader.AsText()); }
};

template <>
struct Codec<AnimatedNumbers> {
    static void Read(AnimatedNumbers& numbers, const Reader& reader) { numbers = AnimatedNumbers::Read(reader); }
};

EnumNames NamesOf(LoopType) {
    return {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}};
}

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
    type.Field("property", &TweenAnimation::m_Property);
    type.Field("from", &TweenAnimation::m_From);
    type.Field("to", &TweenAnimation::m_To);
    type.Field("relative", &TweenAnimation::m_Relative);
    type.Field("duration", &TweenAnimation::m_Duration);
    type.Field("delay", &TweenAnimation::m_Delay);
    type.Field("ease", &TweenAnimation::m_Ease);
    type.Field("loops", &TweenAnimation::m_Loops);
    type.Field("loopType", &TweenAnimation::m_LoopType);
    type.Field("autoPlay", &TweenAnimation::m_AutoPlay);
    type.Field("autoKill", &TweenAnimation::m_AutoKill);
    type.Field("restartOnEnable", &TweenAnimation::m_RestartOnEnable);
    type.Field("pauseOnDisable", &TweenAnimation::m_PauseOnDisable);
    type.Method("Restart", &TweenAnimation::Restart);
}

void TweenAnimation::Restart() {
    if (!m_Tween)
        return;
    m_HasStarted = true;
    m_Tween.Restart();
    m_Show(0);
}

void TweenAnimation::setAutoPlay(bool autoPlay) {
    m_AutoPlay = autoPlay;
    if (autoPlay && !m_HasStarted && isActiveAndEnabled())
        Restart();
}

void TweenAnimation::setAutoKill(bool autoKill) {
    m_AutoKill = autoKill;
    m_Tween.SetAutoKill(autoKill);
}

void TweenAnimation::OnCreated() {
    const AnimatedProperty property(gameObject(), m_Property);
    const auto resolve = [&](const AnimatedNumbers& numbers) {
        return m_Relative ? property.rest() + numbers.values : numbers.Over(property.rest());
    };
    m_Show = [property, from = resolve(m_From), to = resolve(m_To)](float progress) {
        property.Write(AnimatedNumbers{progress == 1 ? to : Lerp(from, to, progress), 4});
    };
    m_Tween = Tween::Run(&transform(), m_Duration, m_Show).Pause();
    m_Tween.SetEase(m_Ease).SetDelay(m_Delay).SetLoops(m_Loops, m_LoopType).SetAutoKill(m_AutoKill);
}

void TweenAnimation::OnEnabled() {
    if (!m_AutoPlay)
        return;
    if (m_RestartOnEnable || !m_HasStarted)
        Restart();
    else
        m_Tween.Play();
}

void TweenAnimation::OnDisabled() {
    if (m_PauseOnDisable)
        m_Tween.Pause();
}

void TweenAnimation::OnDestroyed() {
    m_Tween.Kill();
}

} // namespace Engine
