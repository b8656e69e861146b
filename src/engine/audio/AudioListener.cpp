/*
 * Passes the listener's volume to the mixer when it is enabled, or changed while active, and puts
 * the mixer back to 1 when it is disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Field("volume", &AudioListener::m_Volume);
    type.Property("volume", &AudioListener::volume, &AudioListener::setVolume);
}

void AudioListener::setVolume(float volume) {
    m_Volume = volume;
    // While inactive the value is only stored; OnEnabled sends it later.
    if (isActiveAndEnabled())
        Service<Mixer>().setMasterVolume(m_Volume);
}

void AudioListener::OnEnabled() {
    Service<Mixer>().setMasterVolume(m_Volume);
}

void AudioListener::OnDisabled() {
    Service<Mixer>().setMasterVolume(1);
}

} // namespace Engine
