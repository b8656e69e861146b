#pragma once

#include <map>

#include "engine/animation/Tween.h"
#include "engine/scene/FastPool.h"
#include "foundation/Singleton.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace QuilloTools {

/// The music source and the pooled sources of sound effects. Music plays on across scenes; effects are recalled.
/// The mixer's latency is low enough for key sounds, so every sound takes this one road.
class AudioManager : public Singleton<AudioManager> {
public:
    using Callback = std::function<void()>;

    /// Does nothing when the music source holds this clip already, unless `forceReplay` is set.
    /// With a fade time the music loops, and its volume rises from `volumeFrom` to what it was.
    void PlayBGM(const Ref<AudioClip>& clip, float fadeTime = 0, float volumeFrom = 0, Ease ease = Ease::Linear,
                 bool forceReplay = false);
    void PlayBGM(std::string_view name, float fadeTime = 0, float volumeFrom = 0, Ease ease = Ease::Linear,
                 bool forceReplay = false);
    void StopBGM();

    /// When the sound ends, the callback runs and the source goes back to the pool. A source that is taken back
    /// before that, by `PoolManager::FastDestroy` or a change of scene, does not call back.
    Handle<AudioSource> PlayOneShot(const Ref<AudioClip>& clip, Callback callback = {});
    Handle<AudioSource> PlayOneShot(std::string_view name, Callback callback = {});

    /// Plays until its object is given to `PoolManager::FastDestroy`, or all sounds are stopped.
    Handle<AudioSource> PlayLoop(const Ref<AudioClip>& clip);
    Handle<AudioSource> PlayLoop(std::string_view name);

    /// Takes back every effect source.
    void StopSound();

    /// Decodes sounds ahead of their first play, and has them at hand until they are unloaded.
    void Preload(std::string_view assetName);
    void Preload(const std::vector<std::string>& assetNames);
    void Unload(const std::vector<std::string>& unloadUids);

    const Handle<AudioSource>& bgm() const { return m_Bgm; }
    /// The effect volume is that of the sources in its `gameObjects()`; a source made later takes it over.
    const Ref<FastPool>& pool() const { return m_Pool; }
    const Handle<GameObject>& gameObject() const { return m_GameObject; }

protected:
    void Init() override;

private:
    Ref<AudioClip> FindClip(std::string_view name) const;
    Handle<AudioSource> SpawnSource();
    void FadeBGMIn(float fadeTime, float volumeFrom, Ease ease);

    Handle<GameObject> m_GameObject;
    Handle<AudioSource> m_Bgm;
    Ref<FastPool> m_Pool;
    Tween m_BGMTweener;
    std::map<std::string, Ref<AudioClip>, std::less<>> m_Preloaded;
};

} // namespace QuilloTools
