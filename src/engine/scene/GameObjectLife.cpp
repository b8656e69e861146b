/*
 * Takes objects from creation to destruction. New trees and clones are built detached, and
 * `PutInWorld` then links them, marks them as in the world and refreshes their activity, which is
 * when their components may start. `RefreshActivity` serves switching on, switching off and dying
 * alike, working from the flags set before the call. Destruction sets the dying flags, runs
 * callbacks on a tree that is still whole, then ends handles and cuts links, leaving the memory to
 * `remains`.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Cloner.h"
#include "engine/core/Errors.h"
#include "engine/core/Service.h"
#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"

// Creation, cloning, activation and destruction. Callbacks may change the tree at any point, so every step first
// collects the components concerned and only then calls them.

namespace Engine {

Ref<GameObject> GameObject::MakeDetached(std::string name, Ref<Transform> transform, GameObject* parent) {
    // The constructor is private, out of reach of `std::make_shared`.
    const Ref<GameObject> object = std::shared_ptr<GameObject>(new GameObject());
    object->m_Name = std::move(name);
    object->m_InstanceId = ++Service<WorldState>().lastInstanceId;
    // Set before `Attach`, which recognises the transform by this pointer and starts nothing for
    // it. Attaching it now also makes it the first component, as `CollectActivityChanges` and
    // `CloneStructure` require.
    object->m_Transform = transform.get();
    object->Attach(std::move(transform));
    object->m_Parent = parent;
    if (parent)
        parent->m_Children.push_back(object);
    return object;
}

GameObject::~GameObject() {
    // Someone may still share a component or a child; it must not point back here.
    for (const Ref<Component>& component : m_Components) {
        // No destruction callbacks run here; those belong to `DestroyTrees` and
        // `DestroyComponentNow`.
        component->MarkDestroyed();
        component->m_IsDying = true;
        component->m_GameObject = nullptr;
    }
    for (const Ref<GameObject>& child : m_Children)
        child->m_Parent = nullptr;
}

Handle<GameObject> GameObject::Create(std::string name, const Handle<GameObject>& parent) {
    return PutInWorld(MakeDetached(std::move(name), Make<Transform>()), parent);
}

Handle<GameObject> GameObject::CreateRect(std::string name, const Handle<GameObject>& parent) {
    return PutInWorld(MakeDetached(std::move(name), Make<RectTransform>()), parent);
}

Handle<GameObject> GameObject::Instantiate(const GameObject& original, const Handle<GameObject>& parent) {
    return PutInWorld(CloneTree(original), parent);
}

Handle<GameObject> GameObject::InstantiateInactive(const GameObject& original, const Handle<GameObject>& parent) {
    const Ref<GameObject> copy = CloneTree(original);
    // Set while the copy is still detached, so the refresh in `PutInWorld` finds no change and
    // starts no component.
    copy->m_ActiveSelf = false;
    return PutInWorld(copy, parent);
}

Handle<GameObject> GameObject::PutInWorld(const Ref<GameObject>& object, const Handle<GameObject>& parent) {
    if (parent && !parent->m_IsInWorld)
        throw RangeError("The tree of a template can't be changed: \"" + parent->path() + "\"");
    object->m_Parent = parent.get();
    object->Siblings().push_back(object);
    // The whole tree must be marked before the refresh, since an object outside the world never
    // counts as active.
    object->SetInWorld();
    RefreshActivity({object});
    return object;
}

void GameObject::SetInWorld() {
    m_IsInWorld = true;
    for (const Ref<GameObject>& child : m_Children)
        child->SetInWorld();
}

Ref<GameObject> GameObject::CloneTree(const GameObject& original) {
    Cloner cloner;
    // Two passes: the first builds and pairs every object and component, the second copies their
    // content. A field on the root that refers to a grandchild's component thus finds its
    // counterpart already made.
    const Ref<GameObject> copy = original.CloneStructure(nullptr, cloner);
    copy->CopyComponents(original, cloner);
    return copy;
}

Ref<GameObject> GameObject::CloneStructure(GameObject* parent, Cloner& cloner) const {
    // Created from the original's own type, so a `RectTransform` stays one.
    const Ref<GameObject> copy = MakeDetached(m_Name, m_Transform->type().Create().As<Transform>(), parent);
    copy->m_Tag = m_Tag;
    copy->m_ActiveSelf = m_ActiveSelf;
    cloner.Pair(*this, *copy);
    for (const Ref<Component>& component : m_Components) {
        // `MakeDetached` has already attached the transform. In either case the counterpart is now
        // the last component of the copy.
        if (component.get() != m_Transform)
            copy->AddComponent(component->type());
        cloner.Pair(*component, *copy->m_Components.back());
    }
    for (const Ref<GameObject>& child : m_Children)
        child->CloneStructure(copy.get(), cloner);
    return copy;
}

void GameObject::CopyComponents(const GameObject& original, Cloner& cloner) {
    // Relies on the first pass having made components and children in the original's order.
    for (std::size_t i = 0; i < original.m_Components.size(); ++i) {
        m_Components[i]->CopyContent(*original.m_Components[i], cloner);
        // Runs straight after the component's own copy, so `OnLoaded` can read its own fields, but
        // components later in the walk are still unfilled.
        m_Components[i]->OnLoaded();
    }
    for (std::size_t i = 0; i < original.m_Children.size(); ++i)
        m_Children[i]->CopyComponents(*original.m_Children[i], cloner);
}

Handle<Component> GameObject::AddComponent(const Type& type) {
    const Ref<Component> component = type.Create().As<Component>();
    if (!component)
        throw InvalidCastError(type.name() + " is not a component");
    Attach(component);
    return component;
}

void GameObject::Attach(Ref<Component> component) {
    component->m_GameObject = this;
    // Listed before it is started, so its callbacks can already find it through the object.
    m_Components.push_back(component);
    if (component.get() == m_Transform)
        return;
    component->CreateIfDue();
    component->RefreshRunning();
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active)
        return;
    // Under an inactive parent just this flag changes; the refresh then finds the object inactive
    // as before and stops.
    m_ActiveSelf = active;
    RefreshActivity({Share(this)});
}

void GameObject::RefreshActivity(const Objects& objects) {
    Components changed;
    for (const Ref<GameObject>& object : objects)
        object->CollectActivityChanges(changed);
    // Every component gets `CreateIfDue` before the second loop gives any of them
    // `RefreshRunning`, so those that start first find the rest of the tree created. The activity
    // flag is read anew each time, as an earlier callback may have changed it.
    for (const Ref<Component>& component : changed) {
        if (!component->gameObject().m_ActiveInHierarchy)
            component->StopAllTasks();
        component->CreateIfDue();
    }
    for (const Ref<Component>& component : changed)
        component->RefreshRunning();
}

void GameObject::CollectActivityChanges(Components& changed) {
    const bool active = m_IsInWorld && m_ActiveSelf && !m_IsDying && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // Unchanged here means unchanged below, so the subtree is skipped. When a parent is switched
    // off, a child that was already off by itself contributes nothing.
    if (active == m_ActiveInHierarchy)
        return;
    // Must be stored before the children are visited, because they read it from their parent.
    m_ActiveInHierarchy = active;
    // The transform comes first and has no callbacks.
    changed.insert(changed.end(), m_Components.begin() + 1, m_Components.end());
    for (const Ref<GameObject>& child : m_Children)
        child->CollectActivityChanges(changed);
}

void GameObject::Destroy() {
    if (m_IsDestroyPending)
        return;
    // Guards against queueing twice. Descendants aren't flagged, so a caller that needs to know
    // about them must look up the tree.
    m_IsDestroyPending = true;
    Service<WorldState>().doomedObjects.push_back(this);
}

void GameObject::DestroyNow() {
    if (!m_IsInWorld)
        throw RangeError("A template can't be destroyed: \"" + path() + "\"");
    // A callback that calls this again on a dying object does nothing.
    if (!m_IsDying)
        DestroyTrees({Share(this)});
}

void GameObject::DestroyTrees(const Objects& objects) {
    // All are flagged before the refresh, which then counts them as inactive and switches their
    // trees off ahead of any destruction callback.
    for (const Ref<GameObject>& object : objects)
        object->m_IsDying = true;
    RefreshActivity(objects);

    // Collected after the deactivation callbacks, so components that these added or removed are
    // accounted for.
    Components components;
    for (const Ref<GameObject>& object : objects)
        object->CollectAllComponents(components);
    for (const Ref<Component>& component : components) {
        // The exchange gives each component one notification, even if an earlier callback has
        // already destroyed it by another route.
        if (!std::exchange(component->m_IsDying, true))
            component->NotifyDestroyed();
    }

    for (const Ref<GameObject>& object : objects) {
        object->MarkTreeDestroyed();
        // The parent link picks the list to leave, so it is cleared afterwards.
        std::erase(object->Siblings(), object);
        object->m_Parent = nullptr;
        // Keeps the memory for callers further up the stack that may still be running inside this
        // object.
        Service<WorldState>().remains.push_back(object);
    }
}

void GameObject::CollectAllComponents(Components& all) const {
    all.insert(all.end(), m_Components.begin(), m_Components.end());
    for (const Ref<GameObject>& child : m_Children)
        child->CollectAllComponents(all);
}

void GameObject::MarkTreeDestroyed() {
    // `DestroyTrees` flagged the top objects alone; this reaches the descendants, so a later
    // `SetParent` or `DestroyNow` on one of them has no effect.
    m_IsDying = true;
    MarkDestroyed();
    for (const Ref<Component>& component : m_Components)
        component->MarkDestroyed();
    for (const Ref<GameObject>& child : m_Children)
        child->MarkTreeDestroyed();
}

void GameObject::DestroyComponentNow(Component& component) {
    // The transform lasts as long as its object, and a component already dying is left alone.
    if (&component == m_Transform || std::exchange(component.m_IsDying, true))
        return;
    // Erasing it from `m_Components` could otherwise free the component while it is still in use
    // below.
    const Ref<Component> remains = Share(&component);
    component.RefreshRunning();
    component.NotifyDestroyed();
    component.MarkDestroyed();
    // Removed after the callbacks, during which the component can still reach its object and be
    // found on it.
    std::erase(m_Components, remains);
    component.m_GameObject = nullptr;
    Service<WorldState>().remains.push_back(remains);
}

} // namespace Engine
