#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Object.h"

namespace Engine {

/// An Ogg, WAV, FLAC or MP3 file. Loading it reads only its header; it is decoded when first played.
class AudioClip : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// For a file outside the bundles; the clip is named after it. Throws ContentError.
    static Ref<AudioClip> LoadFile(const std::filesystem::path& file);

    explicit AudioClip(std::filesystem::path file);

    /// Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency()); }
    int samples() const { return m_Format.sampleCount; }
    int frequency() const { return m_Format.sampleRate; }

    /// Decodes it if need be. A short sound stays decoded; a song only while someone holds the result.
    std::shared_ptr<const Sound> Decode();

private:
    std::filesystem::path m_File;
    SoundFormat m_Format;
    std::weak_ptr<const Sound> m_Decoded;
    std::shared_ptr<const Sound> m_Kept;
};

} // namespace Engine
