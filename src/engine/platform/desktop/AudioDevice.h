#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/platform/Sdl.h"

namespace Engine {

class Mixer;

/// Plays the mixer through the default output for as long as it lives. Throws an Error when there is none.
class AudioDevice {
public:
    /// `hostClock` is read on the device's thread.
    AudioDevice(Mixer& mixer, std::function<Microseconds()> hostClock);
    ~AudioDevice();

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    SdlSystem m_System;
    Mixer& m_Mixer;
    std::function<Microseconds()> m_HostClock;
    std::uint32_t m_Id = 0;
};

} // namespace Engine
