#pragma once

#include "engine/input/Stopwatch.h"
#include "engine/scene/GameObject.h"
#include "foundation/Framework.h"

namespace Engine {
class AudioClip;
class FastPool;
class Slider;
} // namespace Engine

namespace QuilloTools {
class Timer;
}

namespace GameLogic {

/// The latency calibration. A cursor sweeps a track in step with a looping click and passes the middle on each accent;
/// a tap leaves a marker where the cursor was. The slider's own trigger writes the offset: this only draws its line.
class PnlOffsetOption : public Component {
public:
    static void Describe(TypeBuilder<PnlOffsetOption>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override { Restart(); }
    void FixedUpdate() override;
    void Update() override;
    /// The click plays on until something else takes the music source.
    void OnDisabled() override { StopClock(); }
    void OnDestroyed() override;

private:
    void Restart();
    void StopClock();
    void PullAudioToClock() const;
    float seconds() const;
    bool IsTapped() const;
    void DropMarker() const;

    Handle<Transform> m_Start;
    Handle<Transform> m_End;
    /// The offset in milliseconds.
    Handle<Slider> m_Slider;
    Handle<GameObject> m_Nonius;
    Ref<AudioClip> m_AudioClip;
    /// The marker, with the `TweenAnimation` that fades it.
    Handle<GameObject> m_FadeObject;
    Handle<RectTransform> m_Line;
    /// As wide as one sweep.
    Handle<RectTransform> m_TouchRect;

    Stopwatch m_Watch;
    Ref<FastPool> m_Pool;
    int m_FrameCount = -1;
    TaskHandle m_Coroutine;
    std::shared_ptr<Timer> m_Timer;
};

} // namespace GameLogic
