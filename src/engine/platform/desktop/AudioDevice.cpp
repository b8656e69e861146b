/*
 * Lets SDL pull sound from the mixer: `Fill` runs on SDL's audio thread, tells the mixer the
 * host's time, then has it render the buffer.
 */
#include "engine/platform/desktop/AudioDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Errors.h"

namespace Engine {

AudioDevice::AudioDevice(Mixer& mixer, std::function<Microseconds()> hostClock)
    : m_System(SDL_INIT_AUDIO), m_Mixer(mixer), m_HostClock(std::move(hostClock)) {
    const SDL_AudioSpec wanted{.freq = Mixer::SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = Mixer::BUFFER_SAMPLES,
                               .callback = Fill,
                               .userdata = this};
    // Allowing no changes makes SDL convert for the hardware, so `Fill` gets the wanted format
    // whatever the device uses.
    m_Id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_Id == 0)
        throw Error(fmt::format("There is no audio device: {}", SDL_GetError()));
    // A device opens paused. `Fill` may run from here on, so the members it reads must be set by
    // now.
    SDL_PauseAudioDevice(m_Id, 0);
}

AudioDevice::~AudioDevice() {
    // Waits for a running `Fill`, which still uses the members.
    SDL_CloseAudioDevice(m_Id);
}

void AudioDevice::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& device = *static_cast<AudioDevice*>(self);
    device.m_Mixer.FollowHostClock(device.m_HostClock());
    device.m_Mixer.Render({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

} // namespace Engine
