#pragma once

#include <cstdint>

#include "engine/scene/GameObject.h"

namespace Engine {

/// Copies of one template that are switched off and kept instead of being destroyed. They bear the template's name.
/// An instance may be destroyed behind the pool's back, by a scene change for one; it is never handed out again.
class FastPool {
public:
    /// Makes `preload` instances at once. `capacity` bounds the cache; a negative one does not.
    FastPool(Handle<GameObject> source, int preload, int capacity, Handle<GameObject> parent);

    /// Activates a cached instance or a new one, under `parent` or else under the pool's own parent.
    Handle<GameObject> Spawn(const Handle<GameObject>& parent = nullptr);
    /// The same at a place in the world.
    Handle<GameObject> Spawn(Vec3 position, float rotation, const Handle<GameObject>& parent = nullptr);

    /// Deactivates the instance and caches it, or destroys it when the cache is full.
    void Despawn(const Handle<GameObject>& instance);
    /// Takes back every instance that is active.
    void DespawnAll();
    /// Destroys the cached instances.
    void ClearCache();

    /// The template's name, which outlasts the template.
    const std::string& name() const { return m_Name; }
    const Handle<GameObject>& source() const { return m_Source; }
    const Handle<GameObject>& parent() const { return m_Parent; }
    std::vector<Handle<GameObject>> cached() const;
    /// Every instance that still exists, oldest first.
    std::vector<Handle<GameObject>> gameObjects() const;

    /// Tells one spawn of an instance from the next. 0 when the instance is not out.
    std::uint64_t SpawnNumberOf(const Handle<GameObject>& instance) const;

private:
    struct Instance {
        Handle<GameObject> object;
        std::uint64_t spawnNumber = 0;
    };

    Handle<GameObject> MakeInstance();
    Handle<GameObject> Take(const Handle<GameObject>& parent);
    void SetSpawnNumber(const Handle<GameObject>& instance, std::uint64_t number);

    std::string m_Name;
    Handle<GameObject> m_Source;
    Handle<GameObject> m_Parent;
    int m_Capacity;
    std::vector<Instance> m_Instances;
    std::vector<Handle<GameObject>> m_Cache;
    std::uint64_t m_SpawnCount = 0;
};

} // namespace Engine
