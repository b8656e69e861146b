#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace Engine {

/// Writes a 16-bit stereo WAV file, which is complete once the writer is gone. Failures throw an Error.
class SoundWriter {
public:
    SoundWriter(const std::filesystem::path& file, int sampleRate);

    /// Left and right interleaved, from -1 to 1.
    void Write(std::span<const float> stereo);

private:
    std::shared_ptr<void> m_File;
};

} // namespace Engine
