/*
 * Plays a line on a pooled source and remembers the source's spawn number, by which it later tells
 * whether the source is still its own.
 */
#include "screens/menus/Voice.h"

#include "engine/audio/AudioSource.h"
#include "runtime/audio/AudioManager.h"

namespace GameLogic {

void Voice::Speak(const Ref<AudioClip>& clip, std::function<void()> onEnd) {
    m_AudioSource = AudioManager::instance().PlayOneShot(clip, std::move(onEnd));
    // Must follow the assignment above, because SpawnNumber reads the new source.
    m_SpawnNumber = SpawnNumber();
}

void Voice::Stop() {
    // Guards a sound that now uses the same source from being stopped.
    if (isSpeaking())
        m_AudioSource->Stop();
    m_AudioSource = nullptr;
}

bool Voice::isSpeaking() const {
    return m_AudioSource && m_AudioSource->isPlaying() && SpawnNumber() == m_SpawnNumber;
}

std::uint64_t Voice::SpawnNumber() const {
    return m_AudioSource ? AudioManager::instance().pool()->SpawnNumberOf(&m_AudioSource->gameObject()) : 0;
}

} // namespace GameLogic
