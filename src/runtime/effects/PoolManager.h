#pragma once

#include <map>

#include "engine/scene/FastPool.h"
#include "foundation/Singleton.h"

namespace QuilloTools {

/// Object pools by their template's name, which is also the name of every instance.
class PoolManager : public Singleton<PoolManager> {
public:
    /// The pool of that name, made if there is none. A negative capacity sets no bound.
    Ref<FastPool> MakeFastPool(const Handle<GameObject>& source, int preload, int capacity = -1,
                               const Handle<GameObject>& parent = nullptr);
    /// A pool of the component's object.
    Ref<FastPool> MakeFastPool(const Component& source, int preload, int capacity = -1,
                               const Handle<GameObject>& parent = nullptr);
    /// A pool of the template with that asset name; none when there is no such template.
    Ref<FastPool> MakeFastPool(std::string_view name, int preload, int capacity = -1,
                               const Handle<GameObject>& parent = nullptr);

    /// None when there is none, or when its template was destroyed with its scene.
    Ref<FastPool> operator[](std::string_view name) const;

    /// One instance from `MakeFastPool`; none when that gives none.
    template <class Source>
    Handle<GameObject> FastInstantiate(const Source& source, int preload, int capacity = -1,
                                       const Handle<GameObject>& parent = nullptr) {
        const Ref<FastPool> pool = MakeFastPool(source, preload, capacity, parent);
        return pool ? pool->Spawn() : nullptr;
    }

    /// Gives an active object back to the pool of its name. One that is inactive, or has no pool, is destroyed.
    void FastDestroy(const Handle<GameObject>& object);

    /// Destroys the cached instances and forgets the pool.
    void DestroyFastPool(std::string_view name);
    void DestroyFastPool(const Ref<FastPool>& pool);

    std::map<std::string, Ref<FastPool>, std::less<>> fastPools;
};

} // namespace QuilloTools
