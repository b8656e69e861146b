#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/core/Clock.h"

namespace Engine {

struct Sound;

/// How a sound is played.
struct VoiceSettings {
    float leftVolume = 1;
    float rightVolume = 1;
    float rate = 1;  ///< Speed and pitch together.
    int repeats = 0; ///< Plays after the first; -1 for ever.
};

/// Sums the sounds that play into the stereo stream that the host sends out. Use `Service<Mixer>()`.
///
/// The mixer follows the game and the game never waits for it: `AudioSource` works out positions from the `Clock`
/// and tells the mixer where a sound was at which moment. Every change of level is a short ramp, so nothing clicks.
/// `Render` may run on the audio device's thread; everything else belongs to the game's.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int BUFFER_SAMPLES = 256;

    /// Names a sound in play. It stays valid, and does nothing, after the sound has ended; 0 names none.
    using VoiceId = std::uint64_t;

    /// Plays from the first sample, as soon as possible.
    VoiceId Play(std::shared_ptr<const Sound> sound, const VoiceSettings& settings);
    /// Plays as if the sound had been at sample `position` at `moment`.
    VoiceId PlayFrom(std::shared_ptr<const Sound> sound, const VoiceSettings& settings, double position,
                     Milliseconds moment);
    /// Cross-fades to where the sound would be had it been at `position` at `moment`, unless it is already there to
    /// within the jitter of the buffer. False when the voice has ended.
    bool Seek(VoiceId voice, double position, Milliseconds moment);
    void Change(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);

    void setMasterVolume(float volume);

    // For the host.

    /// How many samples have been rendered or skipped, which is the mixer's reading of the host's clock.
    std::int64_t sampleClock() const;
    /// Fills `stereo` (left and right interleaved) with the next samples.
    void Render(std::span<float> stereo);
    /// Lets the samples up to `moment` pass unheard.
    void SkipTo(Milliseconds moment);
    /// Keeps the sample clock on the host's, which read `now` when a real device asked for its next buffer.
    void FollowHostClock(Microseconds now);

    static std::int64_t SampleAt(Milliseconds moment) { return moment * SAMPLE_RATE / 1000; }

private:
    struct Voice {
        VoiceId id = 0; ///< 0 once it is fading out.
        std::shared_ptr<const Sound> sound;
        VoiceSettings settings;
        double position = 0; ///< In samples of the sound.
        float leftGain = 0;  ///< Ramps to the volume.
        float rightGain = 0;
        bool isHeard = false;
        bool isOver = false;

        /// Samples of the sound for each sample of the output.
        double stride() const;
        void Advance(double samples);
        void AddTo(std::span<float> stereo, float masterVolume);
        void FadeOut();
    };

    Voice* Find(VoiceId id);
    Voice& Add(Voice voice);
    /// Moves a voice on by the time that the mixer is ahead of `moment`.
    void CatchUp(Voice& voice, Milliseconds moment) const;
    void Limit(std::span<float> stereo);

    mutable std::mutex m_Mutex;
    std::vector<Voice> m_Voices;
    VoiceId m_LastId = 0;
    double m_SampleClock = 0;
    float m_MasterVolume = 1;
    float m_LimiterGain = 1;
};

} // namespace Engine
