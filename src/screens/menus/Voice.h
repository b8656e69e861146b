#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "foundation/Framework.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace GameLogic {

/// A line being spoken on a pooled source. Once the pool has lent that source to another sound, it lets go of it.
class Voice {
public:
    void Speak(const Ref<AudioClip>& clip, std::function<void()> onEnd = {});
    void Stop();
    bool isSpeaking() const;

private:
    std::uint64_t SpawnNumber() const;

    Handle<AudioSource> m_AudioSource;
    std::uint64_t m_SpawnNumber = 0;
};

} // namespace GameLogic
