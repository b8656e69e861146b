#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The player's ears. Sound has no place in this flat world, so all that it decides is the volume of the whole mix,
/// which is 1 while no listener is enabled.
class AudioListener : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    float volume() const { return m_Volume; }
    void setVolume(float volume);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float m_Volume = 1;
};

} // namespace Engine
