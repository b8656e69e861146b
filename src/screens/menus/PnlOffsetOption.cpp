/*
 * Keeps a looping click, a sweeping cursor and the player's taps on one clock for the latency
 * calibration. Restart sets the music to its beginning and starts a stopwatch, from which both the
 * cursor's place and the corrections to the audio are worked out. It also schedules itself for the
 * end of the clip, so each loop begins from zero again. StopClock undoes all of this except the
 * music, and runs both on disabling and at the head of each Restart. Update stands apart from the
 * clock and only turns the slider's value into the place of the line.
 */
#include "screens/menus/PnlOffsetOption.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/TweenAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Slider.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/effects/PoolManager.h"
#include "runtime/time/CoroutineManager.h"
#include "runtime/time/Timer.h"

namespace GameLogic {

namespace {

// Shared by the cursor and the slider's line, so that a distance on the track means the same time
// for both.
constexpr float SWEEP_SECONDS = 2;
/// How far into a sweep the clip begins, which puts its first accent, at 1.5 s, on the middle.
constexpr float LEAD_SECONDS = 1.5f;
// Counted in ticks of the fixed-update timer. Between corrections the source runs freely.
constexpr int TICKS_BETWEEN_SYNCS = 200;
constexpr int PRELOADED_MARKERS = 2;

} // namespace

void PnlOffsetOption::Describe(TypeBuilder<PnlOffsetOption>& type) {
    type.Field("start", &PnlOffsetOption::m_Start);
    type.Field("end", &PnlOffsetOption::m_End);
    type.Field("slider", &PnlOffsetOption::m_Slider);
    type.Field("nonius", &PnlOffsetOption::m_Nonius);
    type.Field("audioClip", &PnlOffsetOption::m_AudioClip);
    type.Field("fadeObject", &PnlOffsetOption::m_FadeObject);
    type.Field("line", &PnlOffsetOption::m_Line);
    type.Field("touchRect", &PnlOffsetOption::m_TouchRect);
}

void PnlOffsetOption::OnCreated() {
    m_Pool = PoolManager::instance().MakeFastPool(m_FadeObject, PRELOADED_MARKERS, -1, &gameObject());
}

void PnlOffsetOption::OnDestroyed() {
    // Peek can give null, so the pool is handed back only while there is still a manager to take
    // it.
    if (PoolManager* pools = PoolManager::Peek(); pools && m_Pool)
        pools->DestroyFastPool(m_Pool);
}

// Called on enabling and then by its own delay after each pass of the clip. StopClock has to come
// first: without it the timer of the last pass would go on ticking beside the new one.
void PnlOffsetOption::Restart() {
    StopClock();
    AudioManager::instance().PlayBGM(m_AudioClip);
    const Handle<AudioSource>& music = AudioManager::instance().bgm();
    music->setTimeSamples(0);
    // The source loops only if earlier music was faded in.
    if (!music->isPlaying())
        music->Play();
    // Started right after the source was put at sample 0, so that clock and music count from the
    // same moment.
    m_Watch.Restart();

    const auto restart = [self = Handle(this)] {
        if (self)
            self->Restart();
    };
    m_Coroutine = CoroutineManager::instance().Delay(restart, m_AudioClip->length());

    const auto onTick = [self = Handle(this)](int tick) {
        if (self && tick % TICKS_BETWEEN_SYNCS == 0)
            self->PullAudioToClock();
    };
    // The timer has no end of its own and runs until StopClock kills it.
    m_Timer = Timer::Create("FixOffset", LoopManager::LoopType::FixedUpdate, Timer::infinite);
    m_Timer->AddTickEvent(onTick, -1);
    m_Timer->Play();
}

void PnlOffsetOption::StopClock() {
    m_Coroutine.Stop();
    // The member is emptied before the kill, so a second call, such as enabling after a disable,
    // finds null and does nothing.
    if (const std::shared_ptr<Timer> timer = std::exchange(m_Timer, nullptr))
        timer->Kill();
    m_Watch.Stop();
}

float PnlOffsetOption::seconds() const {
    return static_cast<float>(m_Watch.elapsedMilliseconds()) / 1000.0f;
}

// Moves the music to where the stopwatch says it should be. For a clip of 8 s with 352800 samples,
// 4 s on the clock gives sample 176400. If the clock has run past the end of the clip before the
// restart comes, the position is left alone.
void PnlOffsetOption::PullAudioToClock() const {
    const int samples = RoundToInt(seconds() / m_AudioClip->length() * static_cast<float>(m_AudioClip->samples()));
    if (samples <= m_AudioClip->samples())
        AudioManager::instance().bgm()->setTimeSamples(samples);
}

void PnlOffsetOption::FixedUpdate() {
    // At 0 s the share is 1.5 / 2 = 0.75, at 0.5 s it wraps to 0, and at 1.5 s it is fmod(3, 2) /
    // 2 = 0.5, the middle of the track.
    const float share = std::fmod(seconds() + LEAD_SECONDS, SWEEP_SECONDS) / SWEEP_SECONDS;
    m_Nonius->transform().setPosition(glm::mix(m_Start->position(), m_End->position(), share));

    // Several fixed steps can fall into one frame, and each would see the same touch as just
    // begun. Only the first step of a frame looks at the touches, so one tap drops one marker.
    const bool isNewFrame = std::exchange(m_FrameCount, Time::frameCount()) != Time::frameCount();
    if (isNewFrame && IsTapped())
        DropMarker();
}

bool PnlOffsetOption::IsTapped() const {
    return std::ranges::any_of(Service<Input>().touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && ScreenSpace::Contains(*m_TouchRect, touch.position);
    });
}

// Clears the earlier marker first, so that only the latest tap is shown. A marker without a
// TweenAnimation stays until the next tap.
void PnlOffsetOption::DropMarker() const {
    m_Pool->DespawnAll();
    const Handle<GameObject> marker = m_Pool->Spawn(m_Nonius->transform().position(), 0);
    if (const Handle<TweenAnimation> fade = marker->GetComponent<TweenAnimation>())
        fade->tween().OnComplete([marker] { PoolManager::instance().FastDestroy(marker); });
}

void PnlOffsetOption::Update() {
    Vec3 place = m_Line->localPosition();
    // With a width of 1000 and the slider at 100 ms, x is 1000 * 100 / 2000 = 50.
    place.x = m_TouchRect->size().x * m_Slider->value() / (SWEEP_SECONDS * 1000);
    m_Line->setLocalPosition(place);
}

} // namespace GameLogic
