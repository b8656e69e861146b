/*
 * Registers object pools under their template's name and finds the pool again from the name of an
 * object that is given back. The `MakeFastPool` overloads end in the one that takes a template
 * object, which creates and stores the pool. Instances must keep their name, or `FastDestroy` will
 * not find their pool.
 */
#include "runtime/effects/PoolManager.h"

#include "runtime/assets/AssetBundleManager.h"

namespace QuilloTools {

Ref<FastPool> PoolManager::MakeFastPool(const Handle<GameObject>& source, int preload, int capacity,
                                        const Handle<GameObject>& parent) {
    // An existing pool is returned as it is, and the other arguments are ignored.
    if (Ref<FastPool> pool = (*this)[source->name()])
        return pool;
    const auto pool = Make<FastPool>(source, preload, capacity, parent);
    // Assignment rather than insertion, because an old pool whose template is gone may still be
    // stored under this name; the lookup hides it, and it is replaced here.
    fastPools[pool->name()] = pool;
    return pool;
}

Ref<FastPool> PoolManager::MakeFastPool(const Component& source, int preload, int capacity,
                                        const Handle<GameObject>& parent) {
    return MakeFastPool(&source.gameObject(), preload, capacity, parent);
}

Ref<FastPool> PoolManager::MakeFastPool(std::string_view name, int preload, int capacity,
                                        const Handle<GameObject>& parent) {
    // Looking for the pool first avoids loading the asset when it is already pooled.
    if (Ref<FastPool> pool = (*this)[name])
        return pool;
    const Ref<GameObject> source = AssetBundleManager::instance().LoadFromName<GameObject>(name);
    return source ? MakeFastPool(source, preload, capacity, parent) : nullptr;
}

Ref<FastPool> PoolManager::operator[](std::string_view name) const {
    const auto found = fastPools.find(name);
    return found != fastPools.end() && found->second->source() ? found->second : nullptr;
}

void PoolManager::FastDestroy(const Handle<GameObject>& object) {
    if (!object)
        return;
    if (const Ref<FastPool> pool = (*this)[object->name()]; pool && object->activeSelf())
        pool->Despawn(object);
    else
        object->Destroy();
}

void PoolManager::DestroyFastPool(std::string_view name) {
    // Works on the map directly, so a pool whose template is gone is removed too. The extracted
    // entry keeps the pool alive until its cache is cleared; an unknown name does nothing.
    if (const auto entry = fastPools.extract(std::string(name)))
        entry.mapped()->ClearCache();
}

void PoolManager::DestroyFastPool(const Ref<FastPool>& pool) {
    if (pool)
        DestroyFastPool(pool->name());
}

} // namespace QuilloTools
