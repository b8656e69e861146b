/*
 * Hands out copies of `m_Source` and takes them back for reuse. `m_Instances` records the copies
 * with the number of their current spawn, while `m_Cache` holds those ready to go out. `Take`
 * moves one from the cache to the caller, and `Despawn` moves it back or destroys it. Since
 * objects can also be destroyed elsewhere, doomed entries are dropped from the cache before it is
 * relied on.
 */
#include "engine/scene/FastPool.h"

#include <algorithm>

namespace Engine {

namespace {

// `Destroy` flags just the object it is called on, so a child of a doomed parent shows it only
// through its ancestors. An ended handle skips the loop and counts as doomed too.
bool IsDoomed(const Handle<GameObject>& instance) {
    for (const GameObject* object = instance.get(); object; object = object->parent()) {
        if (object->isDestroyPending())
            return true;
    }
    return !instance;
}

} // namespace

// `m_Name` is declared before `m_Source`, so the name is read before `source` is moved from. Keep
// that member order.
FastPool::FastPool(Handle<GameObject> source, int preload, int capacity, Handle<GameObject> parent)
    : m_Name(source->name()), m_Source(std::move(source)), m_Parent(std::move(parent)), m_Capacity(capacity) {
    for (int i = 0; i < preload; ++i)
        m_Cache.push_back(MakeInstance());
}

Handle<GameObject> FastPool::Spawn(const Handle<GameObject>& parent) {
    const Handle<GameObject> instance = Take(parent);
    instance->SetActive(true);
    return instance;
}

Handle<GameObject> FastPool::Spawn(Vec3 position, float rotation, const Handle<GameObject>& parent) {
    const Handle<GameObject> instance = Take(parent);
    // Placed after `Take` has settled the parent and before activation, so callbacks that run on
    // activation find the instance in position.
    instance->transform().setPosition(position);
    instance->transform().setRotation(rotation);
    instance->SetActive(true);
    return instance;
}

void FastPool::Despawn(const Handle<GameObject>& instance) {
    // The argument may be a member that the instance's own callbacks clear.
    const Handle<GameObject> returned = instance;
    if (!returned)
        return;
    // Cleared first, so that callbacks run by the deactivation already see the instance as not
    // out.
    SetSpawnNumber(returned, 0);
    returned->SetActive(false);

    // Pruned after the callbacks, which may have destroyed something, and before the size is
    // compared with the capacity.
    std::erase_if(m_Cache, IsDoomed);
    // A second `Despawn` of the same instance ends here; cached twice, it would be handed to two
    // callers.
    if (IsDoomed(returned) || std::ranges::find(m_Cache, returned) != m_Cache.end())
        return;
    // With a capacity of 2 and two cached, a third is destroyed. 0 keeps none.
    if (m_Capacity >= 0 && std::ssize(m_Cache) >= m_Capacity)
        returned->Destroy();
    else
        m_Cache.push_back(returned);
}

void FastPool::DespawnAll() {
    // Walks a copy, since callbacks may spawn and so change `m_Instances`. They may also destroy a
    // later entry, hence the test of each handle.
    for (const Handle<GameObject>& instance : gameObjects()) {
        if (instance && instance->activeSelf())
            Despawn(instance);
    }
}

void FastPool::ClearCache() {
    for (const Handle<GameObject>& instance : cached())
        instance->Destroy();
    m_Cache.clear();
}

std::vector<Handle<GameObject>> FastPool::cached() const {
    std::vector<Handle<GameObject>> instances = m_Cache;
    std::erase_if(instances, IsDoomed);
    return instances;
}

std::vector<Handle<GameObject>> FastPool::gameObjects() const {
    std::vector<Handle<GameObject>> objects;
    for (const Instance& instance : m_Instances) {
        if (instance.object)
            objects.push_back(instance.object);
    }
    return objects;
}

std::uint64_t FastPool::SpawnNumberOf(const Handle<GameObject>& instance) const {
    const auto found = std::ranges::find(m_Instances, instance, &Instance::object);
    // Testing `instance` gives 0 for an ended handle, whatever record the search hit.
    return instance && found != m_Instances.end() ? found->spawnNumber : 0;
}

Handle<GameObject> FastPool::MakeInstance() {
    // Records of destroyed objects are dropped here, so they don't pile up.
    std::erase_if(m_Instances, [](const Instance& instance) { return !instance.object; });
    const Handle<GameObject> object = GameObject::InstantiateInactive(*m_Source, m_Parent);
    m_Instances.push_back({object});
    return object;
}

Handle<GameObject> FastPool::Take(const Handle<GameObject>& parent) {
    std::erase_if(m_Cache, IsDoomed);
    if (m_Cache.empty())
        m_Cache.push_back(MakeInstance());
    // The instance returned last goes out first.
    const Handle<GameObject> instance = m_Cache.back();
    m_Cache.pop_back();

    const Handle<GameObject>& home = parent ? parent : m_Parent;
    if (instance->parent() != home.get())
        instance->SetParent(home);
    // The count is shared by the pool and starts at 1, so 0 stays free for "not out". An instance
    // spawned as 1, returned and spawned again as 2 can be told from its earlier use.
    SetSpawnNumber(instance, ++m_SpawnCount);
    return instance;
}

void FastPool::SetSpawnNumber(const Handle<GameObject>& instance, std::uint64_t number) {
    if (const auto found = std::ranges::find(m_Instances, instance, &Instance::object); found != m_Instances.end())
        found->spawnNumber = number;
}

} // namespace Engine
