/*
 * Reads sound files through libsndfile into interleaved 16-bit values. Both readers go through
 * Open, so they apply the same checks, and the handle closes when its owner goes.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>
#include <sndfile.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

constexpr float FULL_SCALE = 32768;
/// A header may claim any length; this is over twenty minutes.
constexpr sf_count_t MAX_SAMPLES = 1 << 26;
// libsndfile wants a multiple of the channel count, which 4096 is for both 1 and 2.
constexpr int DECODED_AT_ONCE = 4096;

struct SoundFile {
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle;
    SoundFormat format;
};

SoundFile Open(const std::filesystem::path& file) {
    SF_INFO info{};
    SoundFile opened{{sf_open(file.c_str(), SFM_READ, &info), sf_close}};
    if (!opened.handle)
        throw ContentError(fmt::format("{}: {}", file.string(), sf_strerror(nullptr)));
    if (info.channels > 2 || info.frames <= 0 || info.frames > MAX_SAMPLES)
        throw ContentError(fmt::format("{}: a sound must be mono or stereo, neither empty nor endless", file.string()));
    // The limit above makes the cast fit, and even stereo values can be indexed by an int.
    opened.format = {info.samplerate, info.channels, static_cast<int>(info.frames)};
    return opened;
}

} // namespace

float Sound::Level(int first, int count) const {
    // The range may stick out of the sound at either end; what is missing counts as silence, since
    // the sum is still divided by the whole `count`, which must be above 0.
    const int begin = std::clamp(first, 0, format.sampleCount) * format.channels;
    const int end = std::clamp(first + count, 0, format.sampleCount) * format.channels;
    float sum = 0;
    for (int i = begin; i < end; ++i)
        sum += static_cast<float>(values[i] * values[i]);
    // A steady 16384 gives 0.5, or about 0.35 if the sound ends halfway through the range.
    return std::sqrt(sum / static_cast<float>(count * format.channels)) / FULL_SCALE;
}

SoundFormat ReadSoundFormat(const std::filesystem::path& file) {
    return Open(file).format;
}

Sound DecodeSound(const std::filesystem::path& file) {
    const auto [handle, format] = Open(file);
    Sound sound{format, std::vector<std::int16_t>(static_cast<size_t>(format.sampleCount) * format.channels)};

    // Lossy files overshoot full scale, and the library's own 16-bit reader would wrap those peaks around.
    float block[DECODED_AT_ONCE];
    std::int16_t* next = sound.values.data();
    sf_count_t left = std::ssize(sound.values);
    // If the file ends sooner than its header says, the remaining values stay 0.
    while (const sf_count_t count = sf_read_float(handle.get(), block, std::min<sf_count_t>(left, DECODED_AT_ONCE))) {
        for (sf_count_t i = 0; i < count; ++i) {
            // A peak of 1.2 becomes 39321 here and is stored as 32767.
            const float value = block[i] * FULL_SCALE;
            *next++ = value >= FULL_SCALE - 1 ? INT16_MAX : value > -FULL_SCALE ? static_cast<int>(value) : INT16_MIN;
        }
        left -= count;
    }
    return sound;
}

} // namespace Engine
