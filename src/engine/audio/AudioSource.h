#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

namespace Engine {

struct VoiceSettings;

/// Plays its clip, and any number of one-shots over it. Disabling it or its object stops them all.
///
/// Its position comes from the game's `Clock`, not from the audio device, so it advances while muted and when there
/// is no device at all.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    const Ref<AudioClip>& clip() const { return m_Clip; }
    /// Another clip stops the present one.
    void setClip(Ref<AudioClip> clip);

    /// From 0 to 1.
    float volume() const { return m_Volume; }
    void setVolume(float volume);
    bool mute() const { return m_Mute; }
    void setMute(bool mute);
    bool loop() const { return m_Loop; }
    void setLoop(bool loop);
    bool playOnEnable() const { return m_PlayOnEnable; }
    void setPlayOnEnable(bool plays) { m_PlayOnEnable = plays; }

    /// A stopped or paused source plays on from `timeSamples`; one that is playing starts over.
    /// Does nothing without a clip, or while the source is disabled or inactive.
    void Play();
    /// Holds the clip where it is. One-shots ring out.
    void Pause();
    /// Ends the one-shots too, and rewinds. The clip stays set.
    void Stop();
    /// Plays another clip once at this source's volume, whatever `clip` and `loop` are. None plays nothing.
    void PlayOneShot(const Ref<AudioClip>& clip);

    /// Whether the clip or a one-shot is playing. False while paused.
    bool isPlaying() const;

    /// The position in the clip; 0 once it has ended.
    int timeSamples() const;
    /// Takes `sample` as the position at the `Clock`'s present reading. Seeking often is free of clicks.
    void setTimeSamples(int sample);
    /// The position in seconds.
    float time() const;

    /// How loud the clip is at this moment, from 0 to 1 and before the volume; 0 unless it plays unmuted.
    float level() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    struct OneShot {
        std::uint64_t voice;
        Milliseconds endsAt;
    };

    bool canPlay() const;
    bool isClipPlaying() const;
    /// Since the clip began, counting on past its end.
    double samplesPlayed() const;
    VoiceSettings SettingsFor(bool loops) const;
    void StartVoice(double position);
    void StopVoice(double position);
    void ApplySettings();

    Ref<AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Mute = false;
    bool m_Loop = false;
    bool m_PlayOnEnable = true;

    std::shared_ptr<const Sound> m_Sound; ///< Keeps a song decoded for as long as it is the clip.
    std::uint64_t m_Voice = 0;            ///< 0 while stopped or paused.
    double m_Position = 0;                ///< In samples, at `m_Moment`.
    Milliseconds m_Moment = 0;
    std::vector<OneShot> m_OneShots;
};

} // namespace Engine
