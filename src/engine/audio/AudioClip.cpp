/*
 * Ties a clip to its file. Construction reads only the format; Decode makes the samples on demand
 * and remembers them weakly, and short ones strongly too, so later calls share one Sound while
 * anyone holds it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {
namespace {

constexpr float LONGEST_KEPT_SECONDS = 10;

} // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Property("length", &AudioClip::length);
}

Ref<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    Ref<AudioClip> clip = Make<AudioClip>(file);
    clip->setName(file.stem().string());
    return clip;
}

AudioClip::AudioClip(std::filesystem::path file) : m_File(std::move(file)), m_Format(ReadSoundFormat(m_File)) {}

std::shared_ptr<const Sound> AudioClip::Decode() {
    std::shared_ptr<const Sound> sound = m_Decoded.lock();
    if (!sound) {
        sound = std::make_shared<const Sound>(DecodeSound(m_File));
        m_Decoded = sound;
        // Exactly 10 seconds still counts as short.
        if (length() <= LONGEST_KEPT_SECONDS)
            m_Kept = sound;
    }
    return sound;
}

} // namespace Engine
