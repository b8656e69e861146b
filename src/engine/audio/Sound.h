#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// The shape of a sound file. A sample here is one moment of all channels together.
struct SoundFormat {
    int sampleRate = 44100;
    int channels = 1; ///< 1 or 2.
    int sampleCount = 0;
};

/// A decoded sound. Nothing changes it once it is made, so the mixer's thread can share it.
struct Sound {
    SoundFormat format;
    std::vector<std::int16_t> values; ///< Channels interleaved.

    /// Loudness (root mean square, 0 to 1) of `count` samples from `first` on.
    float Level(int first, int count) const;
};

/// These read Ogg, WAV, FLAC and MP3, and throw ContentError for anything else. The first reads only the header.
SoundFormat ReadSoundFormat(const std::filesystem::path& file);
Sound DecodeSound(const std::filesystem::path& file);

} // namespace Engine
