/*
 * Registers the audio classes with the type system and has the asset store make an AudioClip from
 * files with one of four suffixes, which reads the sound's header but does not decode it.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

void RegisterAudioTypes() {
    Register<AudioClip, Asset>("AudioClip");
    Register<AudioSource, Component>("AudioSource");
    Register<AudioListener, Component>("AudioListener");

    for (const char* suffix : {"ogg", "wav", "flac", "mp3"}) {
        AssetStore::RegisterFormat(suffix, TypeOf<AudioClip>(),
                                   [](const AssetFile& file) -> Ref<Asset> { return Make<AudioClip>(file.location); });
    }
}

} // namespace Engine
