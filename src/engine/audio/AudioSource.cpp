/*
 * Keeps a playback position by the Clock and has a mixer voice follow it. While m_Voice is set,
 * the samples played are m_Position plus the time since m_Moment; while it is 0, m_Position alone
 * is where the next Play resumes. StartVoice and StopVoice switch between these two states, and
 * the setters reach live voices through ApplySettings. One-shots are separate voices, each stored
 * with the time at which it ends.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

constexpr int LEVEL_SAMPLES = 1024;

Milliseconds Now() {
    return Service<Clock>().now();
}

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::m_Clip);
    type.Field("volume", &AudioSource::m_Volume);
    type.Field("mute", &AudioSource::m_Mute);
    type.Field("loop", &AudioSource::m_Loop);
    type.Field("playOnEnable", &AudioSource::m_PlayOnEnable);
    type.Property("clip", &AudioSource::clip, &AudioSource::setClip);
    type.Property("volume", &AudioSource::volume, &AudioSource::setVolume);
    type.Property("mute", &AudioSource::mute, &AudioSource::setMute);
    type.Property("loop", &AudioSource::loop, &AudioSource::setLoop);
    type.Method("Play", &AudioSource::Play);
    type.Method("Pause", &AudioSource::Pause);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::setClip(Ref<AudioClip> clip) {
    if (clip == m_Clip)
        return;
    StopVoice(0);
    m_Clip = std::move(clip);
    m_Sound = nullptr;
}

void AudioSource::setVolume(float volume) {
    // A NaN fails the comparison and so becomes 0 as well.
    m_Volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    ApplySettings();
}

void AudioSource::setMute(bool mute) {
    m_Mute = mute;
    ApplySettings();
}

void AudioSource::setLoop(bool loop) {
    // Laps already played must not count as being past the end, nor a clip that has ended come back to life.
    if (isClipPlaying()) {
        // With a clip of 1000 samples and 2500 played, this gives 500, so switching the loop off
        // leaves half a lap to play.
        m_Position = std::fmod(samplesPlayed(), m_Clip->samples());
        m_Moment = Now();
    } else {
        StopVoice(timeSamples());
    }
    // Set only now, because isClipPlaying above needs the old value.
    m_Loop = loop;
    ApplySettings();
}

void AudioSource::Play() {
    if (!m_Clip || !canPlay())
        return;
    m_Sound = m_Clip->Decode();
    // m_Voice stays set after a clip has run out, so Play starts from 0 then too; only a stopped
    // or paused source resumes at m_Position.
    const double position = m_Voice ? 0 : m_Position;
    StopVoice(position);
    StartVoice(position);
}

void AudioSource::Pause() {
    // The position is worked out before StopVoice clears m_Voice, on which it depends.
    StopVoice(timeSamples());
}

void AudioSource::Stop() {
    StopVoice(0);
    for (const OneShot& shot : m_OneShots)
        Service<Mixer>().Stop(shot.voice);
    m_OneShots.clear();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip) {
    if (!clip || !canPlay())
        return;
    // Drops the one-shots that have ended, so that the list does not grow with every call.
    std::erase_if(m_OneShots, [](const OneShot& shot) { return shot.endsAt <= Now(); });
    Mixer& mixer = Service<Mixer>();
    const Mixer::VoiceId voice = mixer.Play(clip->Decode(), SettingsFor(false));
    // In a slow frame the mixer is well ahead of the clock, and the sound starts where the mixer is.
    const Milliseconds start = std::max(Now(), mixer.sampleClock() * 1000 / Mixer::SAMPLE_RATE);
    // Rounded up so that it does not end early: 250.4 ms started at 1000 ends at 1251.
    m_OneShots.push_back({voice, start + static_cast<Milliseconds>(std::ceil(clip->length() * 1000))});
}

bool AudioSource::isPlaying() const {
    return isClipPlaying() || std::ranges::any_of(m_OneShots, [](const OneShot& shot) { return shot.endsAt > Now(); });
}

int AudioSource::timeSamples() const {
    if (!m_Voice)
        return static_cast<int>(m_Position);
    return isClipPlaying() ? static_cast<int>(std::fmod(samplesPlayed(), m_Clip->samples())) : 0;
}

void AudioSource::setTimeSamples(int sample) {
    const double position = m_Clip ? std::clamp(sample, 0, m_Clip->samples()) : 0;
    // A silent source just stores the position. This also clears the voice of an ended clip, so
    // that Play resumes here and not at 0.
    if (!isClipPlaying())
        return StopVoice(position);

    m_Position = position;
    m_Moment = Now();
    // The mixer runs a little ahead, and may have reached the end already.
    if (!Service<Mixer>().Seek(m_Voice, m_Position, m_Moment))
        StartVoice(position);
}

float AudioSource::time() const {
    return m_Clip ? static_cast<float>(timeSamples()) / static_cast<float>(m_Clip->frequency()) : 0;
}

float AudioSource::level() const {
    // m_Sound is set whenever m_Voice is: Play decodes before it starts a voice, and setClip stops
    // the voice before it drops the sound.
    return isClipPlaying() && !m_Mute ? m_Sound->Level(timeSamples(), LEVEL_SAMPLES) : 0;
}

void AudioSource::OnEnabled() {
    if (m_PlayOnEnable)
        Play();
}

bool AudioSource::canPlay() const {
    return enabled() && gameObject().activeInHierarchy();
}

bool AudioSource::isClipPlaying() const {
    return m_Voice && (m_Loop || samplesPlayed() < m_Clip->samples());
}

double AudioSource::samplesPlayed() const {
    // At 44100 samples a second, 500 ms after position 100 gives 22150.
    return m_Position + static_cast<double>((Now() - m_Moment) * m_Clip->frequency()) / 1000;
}

VoiceSettings AudioSource::SettingsFor(bool loops) const {
    const float volume = m_Mute ? 0 : m_Volume;
    return {.leftVolume = volume, .rightVolume = volume, .repeats = loops ? -1 : 0};
}

void AudioSource::StartVoice(double position) {
    m_Position = position;
    m_Moment = Now();
    m_Voice = Service<Mixer>().PlayFrom(m_Sound, SettingsFor(m_Loop), m_Position, m_Moment);
}

void AudioSource::StopVoice(double position) {
    // Without a voice this does nothing, as the mixer finds none for 0.
    Service<Mixer>().Stop(m_Voice);
    m_Voice = 0;
    m_Position = position;
}

void AudioSource::ApplySettings() {
    Mixer& mixer = Service<Mixer>();
    // Voices that have ended are ignored by the mixer, so stale ids need no check.
    mixer.Change(m_Voice, SettingsFor(m_Loop));
    for (const OneShot& shot : m_OneShots)
        mixer.Change(shot.voice, SettingsFor(false));
}

} // namespace Engine
