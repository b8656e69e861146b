#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Plays preloaded sounds by name on the run's one `SoundPool`. Creating the component starts an empty pool; a second
/// one removes itself.
class AudioCenter : public Component {
public:
    static void Describe(TypeBuilder<AudioCenter>& type);

    static Handle<AudioCenter> instance();

    static bool IsInEarphone();

    /// `backName` is the file's suffix, with its dot. Gives the sound's id, or -1 when the name is already loaded.
    static int loadSound(const std::string& soundName, const std::string& backName);
    static void unloadSound(const std::string& soundName);

    // These give false for a name that is not loaded.

    static bool playSound(const std::string& soundName, float volume = 1);
    /// `loop` counts the plays after the first; -1 is for ever.
    static bool playSound(const std::string& soundName, float leftVolume, float rightVolume, int priority, int loop,
                          float rate);

protected:
    void OnCreated() override;
};

} // namespace GameLogic
