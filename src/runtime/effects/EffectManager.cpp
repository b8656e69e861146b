/*
 * Keeps one shared effect for each name and makes it on the first request. `Play` goes through
 * `Preload` and then spawns an instance, so a caller need not preload first. Pausing, resuming and
 * unloading walk over a copy of the list, which lets the list itself change on the way.
 */
#include "runtime/effects/EffectManager.h"

#include "engine/scene/World.h"
#include "runtime/scenes/SceneManager.h"

namespace QuilloTools {

EffectManager::EffectManager() {
    World::onActiveSceneChanged().Add([](const std::string&, const std::string& scene) {
        // A substring match, so a scene given by a longer name or path that contains the loading
        // scene's name counts too.
        if (scene.find(SceneManager::loadingSceneName) != std::string::npos)
            instance().UnloadAll();
    });
}

Ref<Effect> EffectManager::operator[](std::string_view uid) const {
    const auto found = std::ranges::find(m_Effects, uid, &Effect::uid);
    return found == m_Effects.end() ? nullptr : *found;
}

// The pool settings count only when the effect is made: after a call with `preload` 5, a call with
// 20 returns the same effect unchanged. An effect whose template was not found is kept as well, so
// `Play` can use the result without a null check, and the name is not tried again until the effect
// is unloaded.
Ref<Effect> EffectManager::Preload(std::string_view uid, int preload, int capacity, const Handle<GameObject>& parent) {
    const Ref<Effect> effect = (*this)[uid];
    return effect ? effect : Add(Make<Effect>(uid, preload, capacity, parent));
}

Ref<Effect> EffectManager::Preload(const Handle<GameObject>& source, int preload, int capacity,
                                   const Handle<GameObject>& parent) {
    // Templates are told apart by name alone, so two different ones with the same name share the
    // first one's effect.
    const Ref<Effect> effect = (*this)[source->name()];
    return effect ? effect : Add(Make<Effect>(source, preload, capacity, parent));
}

Ref<Effect> EffectManager::Add(Ref<Effect> effect) {
    return m_Effects.emplace_back(std::move(effect));
}

Handle<GameObject> EffectManager::Play(std::string_view uid, int preload, int capacity,
                                       const Handle<GameObject>& parent) {
    return uid.empty() ? nullptr : Preload(uid, preload, capacity, parent)->CreateInstance();
}

Handle<GameObject> EffectManager::Play(const Handle<GameObject>& source, int preload, int capacity,
                                       const Handle<GameObject>& parent) {
    return Preload(source, preload, capacity, parent)->CreateInstance();
}

void EffectManager::Pause() {
    for (const Ref<Effect>& effect : std::vector(m_Effects))
        effect->Pause();
}

void EffectManager::Resume() {
    for (const Ref<Effect>& effect : std::vector(m_Effects))
        effect->Resume();
}

// Taken by value so that the reference stays valid while `std::erase` moves and removes the list's
// elements; a reference into the list would change during the comparison.
void EffectManager::Unload(Ref<Effect> effect) {
    if (!effect)
        return;
    effect->Clear();
    std::erase(m_Effects, effect);
}

void EffectManager::UnloadAll() {
    Log::Info("Unload all effects!");
    for (const Ref<Effect>& effect : std::vector(m_Effects))
        Unload(effect);
}

Handle<GameObject> EffectManager::center() {
    // The handle is tested at each call, so once the object is destroyed the next call makes a new
    // one.
    if (!m_Center)
        m_Center = GameObject::Create("Effects");
    return m_Center;
}

} // namespace QuilloTools
