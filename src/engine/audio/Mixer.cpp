/*
 * Mixes voices into stereo buffers, on a clock counted in output samples and with one mutex around
 * the shared state. Play starts a sound at once, while PlayFrom and Seek use CatchUp to place it
 * where it should be by now. Render adds up the voices, limits the sum and moves the clock on. A
 * stopped voice is not removed: it loses its id, ramps to silence in AddTo, is marked as over and
 * goes when Add next clears the list.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Sound.h"

namespace Engine {
namespace {

// A change from 0 to 1 takes one buffer, about 5.8 ms.
constexpr float RAMP_PER_SAMPLE = 1.0f / Mixer::BUFFER_SAMPLES;
/// A seek by less than this many output samples (2 ms) is jitter.
constexpr double SEEK_TOLERANCE = 0.002 * Mixer::SAMPLE_RATE;
/// A sound that starts from its top later than this (a scene was loading) keeps its opening rather than its timing.
constexpr double MAX_SKIPPED_OPENING = 0.05 * Mixer::SAMPLE_RATE;

/// Devices ask for buffers in bursts, so the host's clock pulls the sample clock only gently...
constexpr double CLOCK_PULL = 1.0 / 128;
/// ...unless the device has plainly just started or dropped out.
constexpr double MAX_CLOCK_ERROR = 0.1 * Mixer::SAMPLE_RATE;

// The lower bound keeps a voice moving; at rate 0 it would never end.
constexpr float MIN_RATE = 0.125f;
constexpr float MAX_RATE = 8;

constexpr float LIMITER_CEILING = 0.98f;
// The limiter's distance from 1 shrinks by this share with each sample, to a little over a third
// after 0.15 seconds.
constexpr float LIMITER_RECOVERY = 1 / (0.15f * Mixer::SAMPLE_RATE);

float RampTowards(float gain, float target) {
    return gain + std::clamp(target - gain, -RAMP_PER_SAMPLE, RAMP_PER_SAMPLE);
}

float ValueAt(const Sound& sound, int sample, int channel, bool wraps) {
    const int count = sound.format.sampleCount;
    if (sample < 0 || sample >= count) {
        if (!wraps)
            return 0;
        // With 100 samples, -1 becomes 99 and 101 becomes 1.
        sample = (sample + count) % count;
    }
    return sound.values[sample * sound.format.channels + channel] / 32768.0f;
}

/// Reads between samples along a Catmull-Rom curve.
float Interpolate(const Sound& sound, double position, int channel, bool wraps) {
    // The cast rounds towards zero, so the position must not be negative; AddTo sees to that.
    const int sample = static_cast<int>(position);
    const float t = static_cast<float>(position - sample);
    const float b = ValueAt(sound, sample, channel, wraps);
    if (t == 0)
        return b;
    const float a = ValueAt(sound, sample - 1, channel, wraps);
    const float c = ValueAt(sound, sample + 1, channel, wraps);
    const float d = ValueAt(sound, sample + 2, channel, wraps);
    // Gives b at t = 0 and c at t = 1, so neighbouring pieces join.
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

double Mixer::Voice::stride() const {
    // A 22050 Hz sound at rate 1 moves half a sample for each output sample.
    return static_cast<double>(std::clamp(settings.rate, MIN_RATE, MAX_RATE)) * sound->format.sampleRate / SAMPLE_RATE;
}

void Mixer::Voice::Advance(double samples) {
    position += samples * stride();
    // One step may cross several laps: with 1000 samples, one repeat and position 2500, the first
    // pass uses up the repeat and the second ends the voice. The sound must not be empty, or an
    // endless one would never leave this loop.
    while (position >= sound->format.sampleCount && !isOver) {
        position -= sound->format.sampleCount;
        isOver = settings.repeats == 0;
        if (settings.repeats > 0)
            --settings.repeats;
    }
}

void Mixer::Voice::AddTo(std::span<float> stereo, float masterVolume) {
    const bool isMono = sound->format.channels == 1;
    isHeard = true;
    for (size_t i = 0; i < stereo.size() && !isOver; i += 2) {
        // The gains ramp even while the position is below 0, so a sound that is still waiting can
        // open at its full level.
        leftGain = RampTowards(leftGain, settings.leftVolume * masterVolume);
        rightGain = RampTowards(rightGain, settings.rightVolume * masterVolume);
        if (position >= 0) {
            // While repeats remain, the curve reads across the end into the next lap; otherwise it
            // meets silence there.
            const float left = Interpolate(*sound, position, 0, settings.repeats != 0);
            const float right = isMono ? left : Interpolate(*sound, position, 1, settings.repeats != 0);
            stereo[i] += left * leftGain;
            stereo[i + 1] += right * rightGain;
        }
        Advance(1);
    }
    // The last step of a ramp lands exactly on its target, so comparing with 0 works.
    isOver |= id == 0 && leftGain == 0 && rightGain == 0;
}

void Mixer::Voice::FadeOut() {
    // Without its id the voice is out of reach of Find, so a later Change cannot turn it up again.
    id = 0;
    settings.leftVolume = 0;
    settings.rightVolume = 0;
    // A voice that was never heard has nothing to fade.
    isOver |= !isHeard;
}

Mixer::VoiceId Mixer::Play(std::shared_ptr<const Sound> sound, const VoiceSettings& settings) {
    const std::lock_guard lock(m_Mutex);
    Voice& voice = Add({++m_LastId, std::move(sound), settings});
    // The gains start at their target, so the attack is not softened; PlayFrom leaves them at 0 to
    // ramp up.
    voice.leftGain = settings.leftVolume * m_MasterVolume;
    voice.rightGain = settings.rightVolume * m_MasterVolume;
    return voice.id;
}

Mixer::VoiceId Mixer::PlayFrom(std::shared_ptr<const Sound> sound, const VoiceSettings& settings, double position,
                               Milliseconds moment) {
    const std::lock_guard lock(m_Mutex);
    Voice& voice = Add({++m_LastId, std::move(sound), settings, position});
    // A start from 0 that comes 80 ms late is 3528 samples behind, more than the 2205 allowed, so
    // it plays from the top. Starts from further in are caught up however late.
    if (position > 0 || m_SampleClock - static_cast<double>(SampleAt(moment)) <= MAX_SKIPPED_OPENING)
        CatchUp(voice, moment);
    return voice.id;
}

bool Mixer::Seek(VoiceId id, double position, Milliseconds moment) {
    const std::lock_guard lock(m_Mutex);
    Voice* voice = Find(id);
    if (!voice)
        return false;

    // Copied before FadeOut clears the id and volumes. The copy keeps the id, so the caller's
    // handle now names the new voice.
    Voice moved{id, voice->sound, voice->settings, position};
    CatchUp(moved, moment);
    if (voice->isHeard && std::abs(moved.position - voice->position) <= SEEK_TOLERANCE * voice->stride())
        return true;
    voice->FadeOut();
    // Add may move or erase the voices, so `voice` must not be used after this.
    Add(std::move(moved));
    return true;
}

void Mixer::Change(VoiceId id, const VoiceSettings& settings) {
    const std::lock_guard lock(m_Mutex);
    Voice* voice = Find(id);
    if (!voice)
        return;
    voice->settings = settings;
    if (!voice->isHeard) {
        // Before the first buffer a gain can only drop: a sound muted at once is never heard, and
        // one turned up ramps.
        voice->leftGain = std::min(voice->leftGain, settings.leftVolume * m_MasterVolume);
        voice->rightGain = std::min(voice->rightGain, settings.rightVolume * m_MasterVolume);
    }
}

void Mixer::Stop(VoiceId id) {
    const std::lock_guard lock(m_Mutex);
    if (Voice* voice = Find(id))
        voice->FadeOut();
}

void Mixer::setMasterVolume(float volume) {
    const std::lock_guard lock(m_Mutex);
    m_MasterVolume = volume;
}

std::int64_t Mixer::sampleClock() const {
    const std::lock_guard lock(m_Mutex);
    return std::llround(m_SampleClock);
}

void Mixer::Render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    const std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices)
        voice.AddTo(stereo, m_MasterVolume);
    Limit(stereo);
    // Two values make one output sample. Counted after mixing, so the clock stands at the start of
    // the next buffer.
    m_SampleClock += static_cast<double>(stereo.size() / 2);
}

void Mixer::SkipTo(Milliseconds moment) {
    const std::lock_guard lock(m_Mutex);
    // A moment already behind the clock skips nothing.
    const double samples = std::max(0.0, static_cast<double>(SampleAt(moment)) - m_SampleClock);
    for (Voice& voice : m_Voices) {
        voice.Advance(samples);
        voice.isHeard = true;
        // Skipping does not run the ramps, so a fading voice is ended here or its tail would sound
        // after the gap.
        voice.isOver |= voice.id == 0;
    }
    m_SampleClock += samples;
}

void Mixer::FollowHostClock(Microseconds now) {
    const std::lock_guard lock(m_Mutex);
    const double error = static_cast<double>(now) * SAMPLE_RATE / 1e6 - m_SampleClock;
    // An error of 512 samples moves the clock by 4; one above 4410 is made up at once.
    m_SampleClock += std::abs(error) > MAX_CLOCK_ERROR ? error : error * CLOCK_PULL;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    for (Voice& voice : m_Voices) {
        if (id != 0 && voice.id == id && !voice.isOver)
            return &voice;
    }
    return nullptr;
}

Mixer::Voice& Mixer::Add(Voice voice) {
    // Ended voices are dropped here rather than in Render, so that the device's thread never frees a sound.
    std::erase_if(m_Voices, [](const Voice& old) { return old.isOver; });
    return m_Voices.emplace_back(std::move(voice));
}

void Mixer::CatchUp(Voice& voice, Milliseconds moment) const {
    // With the clock at 44541 and a moment of 1000 ms, or sample 44100, the voice moves on by 441
    // output samples. For a moment still ahead it moves back, and a position below 0 then acts as
    // a delay.
    voice.Advance(std::round(m_SampleClock) - static_cast<double>(SampleAt(moment)));
}

/// Turns the whole mix down at once when it would clip and lets it back up slowly, which keeps the waves' shape.
void Mixer::Limit(std::span<float> stereo) {
    for (size_t i = 0; i < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        // Recovery comes before the check, so the result stays within the ceiling: a peak of 1.4
        // brings the gain down to 0.7. Both channels share the gain, which keeps their balance.
        m_LimiterGain += (1 - m_LimiterGain) * LIMITER_RECOVERY;
        if (peak * m_LimiterGain > LIMITER_CEILING)
            m_LimiterGain = LIMITER_CEILING / peak;
        stereo[i] *= m_LimiterGain;
        stereo[i + 1] *= m_LimiterGain;
    }
}

} // namespace Engine
