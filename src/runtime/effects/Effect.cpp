/*
 * Prepares the pooled instances of one template, hands them out and takes them back after
 * `dieTime` seconds. `Init` records the moving parts of the instances made in advance, and
 * `CreateInstance` rewinds those parts and starts the delay that returns the instance. Pausing
 * covers both the parts and these delays, so a paused effect does not run out of time.
 */
#include "runtime/effects/Effect.h"

#include <utility>

#include "foundation/utils/DOTweenUtils.h"
#include "runtime/effects/EffectManager.h"
#include "runtime/effects/EffectParts.h"
#include "runtime/effects/PoolManager.h"

namespace QuilloTools {

namespace {

Handle<GameObject> OrCenter(const Handle<GameObject>& parent) {
    return parent ? parent : EffectManager::instance().center();
}

} // namespace

Effect::Effect(const Handle<GameObject>& source, int preload, int capacity, const Handle<GameObject>& parent)
    : m_Uid(source->name()), m_Pool(PoolManager::instance().MakeFastPool(source, preload, capacity, OrCenter(parent))) {
    Init();
}

Effect::Effect(std::string_view uid, int preload, int capacity, const Handle<GameObject>& parent)
    : m_Uid(uid), m_Pool(PoolManager::instance().MakeFastPool(uid, preload, capacity, OrCenter(parent))) {
    if (m_Pool)
        Init();
}

Effect::~Effect() = default;

void Effect::Init() {
    for (const Handle<GameObject>& instance : m_Pool->cached()) {
        instance->SetActive(true);
        const EffectParts& parts = m_Prepared.emplace_back(instance);
        // The first instance with a length above 0 sets the time, and later ones leave it alone.
        // If every part loops, or nothing was made in advance, it stays 0 until it is set from
        // outside.
        if (dieTime == 0)
            dieTime = parts.Length();
        parts.Rewind();
        instance->SetActive(false);
    }
}

Handle<GameObject> Effect::CreateInstance() {
    if (!m_Pool)
        return nullptr;
    const Transform& place = m_Pool->source()->transform();
    const Handle<GameObject> instance = m_Pool->Spawn(place.position(), place.rotation(), OrCenter(m_Pool->parent()));
    Reset(instance);
    if (isAutoDestroy) {
        const auto recall = [instance] { PoolManager::instance().FastDestroy(instance); };
        // Keyed by instance, so one that is spawned again replaces its earlier entry and the map
        // does not grow with each play.
        m_DestroySeqs[instance->instanceId()] = DOTweenUtils::Delay(recall, dieTime);
    }
    return instance;
}

void Effect::Reset(const Handle<GameObject>& instance) {
    const auto parts = std::ranges::find(m_Prepared, instance, &EffectParts::instance);
    if (parts != m_Prepared.end())
        parts->Rewind();
}

void Effect::Pause() {
    for (const auto& [id, delay] : m_DestroySeqs)
        delay.Pause();
    SetPartsPaused(true);
}

void Effect::Resume() {
    SetPartsPaused(false);
    for (const auto& [id, delay] : m_DestroySeqs)
        delay.Play();
}

void Effect::SetPartsPaused(bool isPaused) {
    // Instances can be destroyed while their records remain, so dead records are dropped before
    // the rest are touched.
    std::erase_if(m_Prepared, [](const EffectParts& parts) { return !parts.instance(); });
    for (const EffectParts& parts : m_Prepared)
        parts.SetPaused(isPaused);
}

// The delays are killed first so that none fires for an instance that is being destroyed.
// `DespawnAll` comes before `ClearCache` so that instances still in use are in the cache when it
// is emptied. Taking `m_Pool` out of the member makes later spawns return none.
void Effect::Clear() {
    for (const auto& [id, delay] : std::exchange(m_DestroySeqs, {}))
        delay.Kill();
    m_Prepared.clear();
    if (const Ref<FastPool> pool = std::exchange(m_Pool, nullptr)) {
        pool->DespawnAll();
        pool->ClearCache();
        PoolManager::instance().DestroyFastPool(pool);
    }
}

} // namespace QuilloTools
