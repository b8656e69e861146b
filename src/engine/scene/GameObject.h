#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {

/// Whether a search enters inactive objects.
enum class Inactive { Skip, Include };

/// Which of an object's placements stays as it is when it gets a new parent.
enum class Keep { Local, World };

/// A node of a scene or of a template. Its parent owns it, or the world if it has none; everyone else holds a handle.
/// A template is a tree outside the world: never active, and there to be passed to `Instantiate`.
class GameObject final : public Object {
public:
    static void Describe(TypeBuilder<GameObject>& type);

    /// A new active object in the world, under `parent` or as a root.
    static Handle<GameObject> Create(std::string name, const Handle<GameObject>& parent = nullptr);
    /// The same with a `RectTransform`.
    static Handle<GameObject> CreateRect(std::string name, const Handle<GameObject>& parent = nullptr);

    /// A deep copy of a template or a scene object, with the same name and local placement, put in the world.
    /// References inside the original point inside the copy. If it is active, it is created and enabled on return.
    static Handle<GameObject> Instantiate(const GameObject& original, const Handle<GameObject>& parent = nullptr);
    /// The same, left inactive so that the caller can prepare it before any callback runs.
    static Handle<GameObject> InstantiateInactive(const GameObject& original,
                                                  const Handle<GameObject>& parent = nullptr);

    /// An object outside the world, for loaders.
    static Ref<GameObject> MakeDetached(std::string name, Ref<Transform> transform, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void setTag(std::string tag) { m_Tag = std::move(tag); }
    /// Unique within a run, and the same from run to run.
    int instanceId() const { return m_InstanceId; }
    /// The names from the root down, joined by '/'.
    std::string path() const;
    std::string ToString() const override { return m_Name; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool isInWorld() const { return m_IsInWorld; }

    /// Destroys it with its children at the end of the frame. Until then it is whole.
    void Destroy();
    /// Runs the callbacks and ends the handles at once. The memory lasts until the end of the frame.
    void DestroyNow();
    bool isDestroyPending() const { return m_IsDestroyPending; }

    /// Keeps a root when the scene changes.
    void KeepAcrossScenes() { m_IsKept = true; }
    bool isKeptAcrossScenes() const { return m_IsKept; }

    // The tree. Sibling order is draw order in the UI.

    Transform& transform() const { return *m_Transform; }
    /// None when its transform is a plain one.
    Handle<RectTransform> rectTransform() const;

    /// Null for a root.
    GameObject* parent() const { return m_Parent; }
    /// Makes it the last child of `parent`, or a root.
    void SetParent(const Handle<GameObject>& parent, Keep keep = Keep::Local);
    /// True for the object itself too.
    bool IsInside(const GameObject& ancestor) const;

    /// The live list: copy it before a walk that runs callbacks.
    const std::vector<Ref<GameObject>>& children() const { return m_Children; }
    int childCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws RangeError.
    Handle<GameObject> GetChild(int index) const;
    /// By a path of child names such as "Body/Hand", inactive ones included.
    Handle<GameObject> Find(std::string_view path) const;
    /// The first object of that name below this one, depth-first, inactive ones included.
    Handle<GameObject> FindDescendant(std::string_view name) const;

    int siblingIndex() const;
    /// Clamped to the siblings there are.
    void setSiblingIndex(int index);

    // Components. `T` may be a base class or an interface. Searches are depth-first and begin with this object.

    const std::vector<Ref<Component>>& components() const { return m_Components; }

    template <class T>
    Handle<T> AddComponent() {
        const Ref<T> component = Make<T>();
        Attach(component);
        return component;
    }
    Handle<Component> AddComponent(const Type& type);
    /// Adds a component whose fields the caller has already set.
    void Attach(Ref<Component> component);

    template <class T>
    Handle<T> GetComponent() const {
        return FirstOf<T>();
    }
    Handle<Component> GetComponent(const Type& type) const;

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        AppendOwn(found);
        return found;
    }

    template <class T>
    Handle<T> GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->m_Parent) {
            if (T* found = object->FirstOf<T>())
                return found;
        }
        return nullptr;
    }

    /// `Inactive::Skip` passes over the children that are switched off; this object itself is always searched.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = FirstOf<T>())
            return found;
        for (const Ref<GameObject>& child : m_Children) {
            if (!child->IsSearched(inactive))
                continue;
            if (Handle<T> found = child->GetComponentInChildren<T>(inactive))
                return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> found;
        CollectComponents(found, inactive);
        return found;
    }

    /// Appends what `GetComponentsInChildren` gives.
    template <class T>
    void CollectComponents(std::vector<Handle<T>>& found, Inactive inactive) const {
        AppendOwn(found);
        for (const Ref<GameObject>& child : m_Children) {
            if (child->IsSearched(inactive))
                child->CollectComponents(found, inactive);
        }
    }

    bool IsSearched(Inactive inactive) const { return m_ActiveSelf || inactive == Inactive::Include; }

private:
    friend class Component;
    friend class World;

    using Components = std::vector<Ref<Component>>;
    using Objects = std::vector<Ref<GameObject>>;

    GameObject() = default;

    template <class T>
    T* FirstOf() const {
        for (const Ref<Component>& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    void AppendOwn(std::vector<Handle<T>>& found) const {
        for (const Ref<Component>& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
    }

    static Ref<GameObject> CloneTree(const GameObject& original);
    static Handle<GameObject> PutInWorld(const Ref<GameObject>& object, const Handle<GameObject>& parent);
    static void RefreshActivity(const Objects& objects);
    static void DestroyTrees(const Objects& objects);

    Ref<GameObject> CloneStructure(GameObject* parent, Cloner& cloner) const;
    void CopyComponents(const GameObject& original, Cloner& cloner);
    void CollectActivityChanges(Components& changed);
    void CollectAllComponents(Components& all) const;
    void SetInWorld();
    void MarkTreeDestroyed();
    void DestroyComponentNow(Component& component);
    Objects& Siblings() const;

    std::string m_Name;
    std::string m_Tag;
    int m_InstanceId = 0;
    GameObject* m_Parent = nullptr;
    Transform* m_Transform = nullptr;
    Objects m_Children;
    Components m_Components;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_IsInWorld = false;
    bool m_IsKept = false;
    bool m_IsDestroyPending = false;
    bool m_IsDying = false;
};

} // namespace Engine
