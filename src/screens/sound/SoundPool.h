#pragma once

#include <map>
#include <string_view>

#include "engine/audio/Mixer.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Short sounds that are decoded ahead and played straight on the mixer, with no source and no scene object.
class SoundPool {
public:
    static constexpr int NO_SOUND = 0;

    explicit SoundPool(int mostStreams) : m_MostStreams(mostStreams) {}

    /// Gives the id of the sound in a file such as "sfx_tick.ogg", or `NO_SOUND`.
    int Load(std::string_view fileName);
    /// With every stream taken, the oldest of the lowest priority gives way, unless its priority is higher.
    void Play(int soundId, const VoiceSettings& settings, int priority);
    /// Also stops the sound wherever it plays.
    void Unload(int soundId);

private:
    struct Stream {
        Mixer::VoiceId voice;
        int soundId;
        int priority;
        double endsAt; ///< Milliseconds on the clock.
    };

    bool MakeRoom(int priority);

    int m_MostStreams;
    int m_LastId = NO_SOUND;
    std::map<int, std::shared_ptr<const Sound>> m_Sounds;
    std::vector<Stream> m_Streams;
};

} // namespace GameLogic
