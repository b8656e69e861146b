/*
 * Loads short sounds under a name and plays them by that name. The pool and the table from names
 * to pool ids sit in a shared service record, so the static functions reach them without a
 * component. A name has to go through loadSound before playSound can find it, and unloadSound
 * frees it for loading again.
 */
#include "screens/sound/AudioCenter.h"

#include <utility>

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Device.h"
#include "screens/sound/SoundPool.h"

namespace GameLogic {

namespace {

constexpr int MOST_STREAMS = 200;

struct LoadedSounds {
    Handle<AudioCenter> instance;
    SoundPool soundObj{MOST_STREAMS};
    std::map<std::string, int> clipDics;
};

// A function pointer carries no default arguments, so the binding that takes just a name needs a
// function of its own.
bool PlayAtFullVolume(const std::string& soundName) {
    return AudioCenter::playSound(soundName);
}

} // namespace

void AudioCenter::Describe(TypeBuilder<AudioCenter>& type) {
    using PlayAt = bool (*)(const std::string&, float);
    using PlayPanned = bool (*)(const std::string&, float, float, int, int, float);
    type.Method("IsInEarphone", &AudioCenter::IsInEarphone);
    type.Method("loadSound", &AudioCenter::loadSound);
    type.Method("unloadSound", &AudioCenter::unloadSound);
    type.Method("playSound", &PlayAtFullVolume);
    type.Method("playSound", static_cast<PlayAt>(&AudioCenter::playSound));
    type.Method("playSound", static_cast<PlayPanned>(&AudioCenter::playSound));
}

Handle<AudioCenter> AudioCenter::instance() {
    return Service<LoadedSounds>().instance;
}

void AudioCenter::OnCreated() {
    // A second component leaves before it reaches the table, so the sounds loaded under the first
    // one stay.
    if (instance())
        return Destroy();
    LoadedSounds& sounds = Service<LoadedSounds>();
    // Empties the table and unloads what an earlier component left in it in one go.
    for (const auto& [soundName, id] : std::exchange(sounds.clipDics, {}))
        sounds.soundObj.Unload(id);
    sounds.instance = this;
}

bool AudioCenter::IsInEarphone() {
    return Service<Device>().isEarphoneOn;
}

int AudioCenter::loadSound(const std::string& soundName, const std::string& backName) {
    LoadedSounds& sounds = Service<LoadedSounds>();
    if (sounds.clipDics.contains(soundName))
        return -1;
    const int id = sounds.soundObj.Load(soundName + backName);
    // A failed load is not recorded, so the same name can be tried again.
    if (id != SoundPool::NO_SOUND)
        sounds.clipDics[soundName] = id;
    return id;
}

void AudioCenter::unloadSound(const std::string& soundName) {
    LoadedSounds& sounds = Service<LoadedSounds>();
    // An unknown name gives an empty node, and nothing is unloaded.
    if (const auto entry = sounds.clipDics.extract(soundName))
        sounds.soundObj.Unload(entry.mapped());
}

bool AudioCenter::playSound(const std::string& soundName, float volume) {
    return playSound(soundName, volume, volume, 0, 0, 1);
}

bool AudioCenter::playSound(const std::string& soundName, float leftVolume, float rightVolume, int priority, int loop,
                            float rate) {
    LoadedSounds& sounds = Service<LoadedSounds>();
    const auto found = sounds.clipDics.find(soundName);
    if (found == sounds.clipDics.end())
        return false;
    sounds.soundObj.Play(found->second, {leftVolume, rightVolume, rate, loop}, priority);
    // True means that the name is loaded. The pool may still have turned the sound down for its
    // priority or rate.
    return true;
}

} // namespace GameLogic
