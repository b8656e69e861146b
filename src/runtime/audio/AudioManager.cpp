/*
 * Plays music through one source of its own and effects through sources borrowed from a pool. Both
 * kinds hang below one object that `Init` creates. A call by name first resolves the clip, from
 * the preloaded ones or else from the bundles, and then joins the call by clip. Effects go back to
 * the pool when they end, when they are given back by hand, or when the active scene changes.
 */
#include "runtime/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "runtime/MainManager.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/effects/PoolManager.h"
#include "runtime/time/CoroutineManager.h"

namespace QuilloTools {

namespace {

constexpr int SOURCES_IN_ADVANCE = 10;
constexpr int SOURCES_KEPT = 20;

Handle<AudioSource> MakeSource(std::string name, const Handle<GameObject>& rig) {
    const auto source = GameObject::Create(std::move(name), rig)->AddComponent<AudioSource>();
    // Otherwise a source could start to sound merely because its object is switched on.
    source->setPlayOnEnable(false);
    return source;
}

} // namespace

void AudioManager::Init() {
    m_GameObject = GameObject::Create("AudioManager", &MainManager::instance().gameObject());
    m_Bgm = MakeSource("BGM", m_GameObject);
    m_Bgm->setLoop(true);

    const Handle<AudioSource> sfx = MakeSource("Sfx", m_GameObject);
    m_Pool = PoolManager::instance().MakeFastPool(*sfx, SOURCES_IN_ADVANCE, SOURCES_KEPT, m_GameObject);
    // The first source is only the pattern for the pool and is not played itself.
    sfx->gameObject().SetActive(false);

    World::onActiveSceneChanged().Add([](const auto&, const auto&) { instance().StopSound(); });
}

void AudioManager::PlayBGM(const Ref<AudioClip>& clip, float fadeTime, float volumeFrom, Ease ease, bool forceReplay) {
    if (!forceReplay && m_Bgm->clip() == clip)
        return;
    m_Bgm->Stop();
    m_Bgm->setClip(clip);
    if (fadeTime > 0) {
        m_Bgm->setLoop(true);
        FadeBGMIn(fadeTime, volumeFrom, ease);
    }
    // Starts after the fade is set up. Without a fade time, the loop flag and the volume stay as
    // they were.
    m_Bgm->Play();
}

void AudioManager::PlayBGM(std::string_view name, float fadeTime, float volumeFrom, Ease ease, bool forceReplay) {
    PlayBGM(FindClip(name), fadeTime, volumeFrom, ease, forceReplay);
}

void AudioManager::FadeBGMIn(float fadeTime, float volumeFrom, Ease ease) {
    // A fade in progress must reach its aim first, or its half-way volume would become the new one's aim.
    m_BGMTweener.Complete();
    // The aim is the volume the source has at this moment: at 0.8, with `volumeFrom` 0, the fade
    // runs from 0 to 0.8.
    m_BGMTweener = Tween::From(m_Bgm, &AudioSource::volume, &AudioSource::setVolume, volumeFrom, fadeTime);
    m_BGMTweener.SetEase(ease);
}

void AudioManager::StopBGM() {
    m_Bgm->Stop();
    // Without this, `PlayBGM` would take the same clip for one that is already playing and return
    // at once.
    m_Bgm->setClip(nullptr);
}

// Starts the sound and leaves a task behind that waits for its end, runs the callback and returns
// the source.
Handle<AudioSource> AudioManager::PlayOneShot(const Ref<AudioClip>& clip, Callback callback) {
    const Handle<AudioSource> source = SpawnSource();
    source->PlayOneShot(clip);

    // The source may be taken back and lent again before the task next looks at it.
    const Handle<GameObject> object = &source->gameObject();
    // Remembers which lending this is. If the object was lent as number 3 and is out again as
    // number 4, the task no longer regards it as its own.
    const auto isStillLent = [pool = m_Pool, object, spawn = m_Pool->SpawnNumberOf(object)] {
        return pool->SpawnNumberOf(object) == spawn && object->activeSelf();
    };
    CoroutineManager::instance().StartCoroutine(
        [isStillLent, object, callback = std::move(callback)] {
            if (callback && isStillLent())
                Guarded("The end of a sound", callback);
            // Asked a second time because the callback may have given the source back itself.
            // Returning it again could then cut off the next borrower.
            if (isStillLent())
                PoolManager::instance().FastDestroy(object);
        },
        [isStillLent, source] { return !isStillLent() || !source->isPlaying(); });
    return source;
}

Handle<AudioSource> AudioManager::PlayOneShot(std::string_view name, Callback callback) {
    return PlayOneShot(FindClip(name), std::move(callback));
}

Handle<AudioSource> AudioManager::PlayLoop(const Ref<AudioClip>& clip) {
    const Handle<AudioSource> source = SpawnSource();
    source->setClip(clip);
    source->setLoop(true);
    source->Play();
    return source;
}

Handle<AudioSource> AudioManager::PlayLoop(std::string_view name) {
    return PlayLoop(FindClip(name));
}

Handle<AudioSource> AudioManager::SpawnSource() {
    // Listed before `Spawn`, so that a source made by it cannot serve as its own model for the
    // volume.
    const std::vector<Handle<GameObject>> earlier = m_Pool->gameObjects();
    const auto source = m_Pool->Spawn()->GetComponent<AudioSource>();
    if (!earlier.empty())
        source->setVolume(earlier.front()->GetComponent<AudioSource>()->volume());
    // Its last borrower may have left it muted or disabled.
    source->setMute(false);
    source->setEnabled(true);
    return source;
}

// Tasks of `PlayOneShot` notice that their source is gone and end without the callback.
void AudioManager::StopSound() {
    m_Pool->DespawnAll();
}

void AudioManager::Preload(std::string_view assetName) {
    if (const Ref<AudioClip> clip = FindClip(assetName)) {
        Guarded("Preloading a sound", [&] { clip->Decode(); });
        // Kept even if decoding failed. A name that is there already keeps its first clip.
        m_Preloaded.emplace(assetName, clip);
    }
}

void AudioManager::Preload(const std::vector<std::string>& assetNames) {
    for (const std::string& name : assetNames)
        Preload(name);
}

void AudioManager::Unload(const std::vector<std::string>& unloadUids) {
    for (const std::string& name : unloadUids)
        m_Preloaded.erase(name);
}

// A preloaded clip wins over the bundles. Null when neither has the name.
Ref<AudioClip> AudioManager::FindClip(std::string_view name) const {
    const auto preloaded = m_Preloaded.find(name);
    return preloaded != m_Preloaded.end() ? preloaded->second
                                          : AssetBundleManager::instance().LoadFromName<AudioClip>(name);
}

} // namespace QuilloTools
