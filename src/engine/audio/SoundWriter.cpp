/*
 * Streams float stereo into a WAV file through libsndfile, which converts it to 16 bits.
 */
#include "engine/audio/SoundWriter.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "engine/core/Errors.h"

namespace Engine {

SoundWriter::SoundWriter(const std::filesystem::path& file, int sampleRate) {
    SF_INFO info{.samplerate = sampleRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* opened = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!opened)
        throw Error(fmt::format("Cannot write {}: {}", file.string(), sf_strerror(nullptr)));
    // Handed over only after the check, because a shared_ptr, unlike a unique_ptr, calls its
    // deleter for null too.
    m_File.reset(opened, sf_close);
}

void SoundWriter::Write(std::span<const float> stereo) {
    auto* file = static_cast<SNDFILE*>(m_File.get());
    // Counts single values: 256 stereo samples are 512.
    if (sf_write_float(file, stereo.data(), std::ssize(stereo)) != std::ssize(stereo))
        throw Error(fmt::format("Cannot write the recording: {}", sf_strerror(file)));
}

} // namespace Engine
