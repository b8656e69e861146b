#pragma once

#include <functional>

#include "engine/core/Type.h"
#include "engine/scene/World.h"
#include "foundation/Framework.h"

namespace Engine {
class Animator;
}

/// Finding, switching and resolving things in the scene.
namespace QuilloTools::GameUtils {

/// None for none, or for an object without children.
inline Handle<GameObject> FirstChild(const Handle<GameObject>& object) {
    return object && object->childCount() > 0 ? object->GetChild(0) : nullptr;
}

/// The parent alone, or without one the active roots.
std::vector<Handle<GameObject>> SearchRoots(const Handle<GameObject>& parent);

/// Every `T` in and under the search roots, inactive ones included, depth-first.
template <class T>
std::vector<Handle<T>> FindObjectsOfType(const Handle<GameObject>& parent = nullptr) {
    std::vector<Handle<T>> found;
    for (const Handle<GameObject>& root : SearchRoots(parent))
        root->CollectComponents(found, Inactive::Include);
    return found;
}

template <class T>
Handle<T> FindObjectOfType(const Handle<GameObject>& parent = nullptr) {
    for (const Handle<GameObject>& root : SearchRoots(parent)) {
        if (Handle<T> found = root->GetComponentInChildren<T>(Inactive::Include))
            return found;
    }
    return nullptr;
}

/// Every `T` of the object and its descendants, each once.
template <class T>
std::vector<Handle<T>> GetAllComponents(const GameObject& object, bool inactive) {
    return object.GetComponentsInChildren<T>(inactive ? Inactive::Include : Inactive::Skip);
}

/// Under the active roots, inactive objects included.
std::vector<Handle<GameObject>> FindGameObjectsWithTag(std::string_view tag);

/// "Root/Leaf/", or "" for none.
std::string GetPathInScene(const Transform* transform);

template <class T>
Handle<T> GetOrAddComponent(GameObject& object) {
    const Handle<T> found = object.GetComponent<T>();
    return found ? found : object.AddComponent<T>();
}

template <class T>
Handle<T> GetOrAddComponent(const Component& component) {
    return GetOrAddComponent<T>(component.gameObject());
}

Handle<Component> GetOrAddComponent(GameObject& object, const Type& type);

using Types = std::vector<const Type*>;
using ComponentHandles = std::vector<Handle<Component>>;

/// Switches the components of those types, derived ones included, in and under the object.
void Enable(const GameObject& object, bool isTo, bool includeInactive, const Types& types);

template <class... Kinds>
void Enable(const GameObject& object, bool isTo, bool includeInactive) {
    Enable(object, isTo, includeInactive, {&TypeOf<Kinds>()...});
}

/// Switches those that can be switched and whose exact type is not excluded, and returns them.
ComponentHandles EnableAllComponents(const ComponentHandles& components, bool enabled, const Types& excluded = {});
/// The same over the object and its active descendants.
ComponentHandles EnableAllComponents(const GameObject& object, bool enabled, const Types& excluded = {});

/// Switches every renderer and UI graphic in and under the object.
void SetVisible(GameObject& object, bool visible);

/// Moves the children to the front in the order of a three-way comparison. Ties and those left out keep their order.
void SortChildren(const Transform& transform, const std::function<int(GameObject&, GameObject&)>& comparison,
                  bool includeInActive);

/// The object of that type which the value stands for; see `GetObject<T>`.
Handle<Object> ResolveObject(const Value& value, const Type& type);

/// Resolves what content gives an action: a `T` itself; a scene object or component, for its `T` component or its
/// object; or the name of an asset. None and the text "null" give none. An asset comes as a `Ref`, else a `Handle`.
template <class T>
auto GetObject(const Value& value) {
    const Handle<T> object = ResolveObject(value, TypeOf<T>()).template As<T>();
    if constexpr (std::derived_from<T, Asset>)
        return Share(object.get());
    else
        return object;
}

/// The component of that registered type on a scene object, or beside a component.
Handle<Component> GetObject(const Value& object, std::string_view typeName);

/// Reads "(1.5, 2)", with or without the brackets and ignoring further numbers. A failure gives the zero vector.
bool TryParse(std::string_view text, Vec2& vector);
bool TryParse(std::string_view text, Vec3& vector);

/// Seconds into the current pass of the animator's state; 0 while its object is inactive.
float GetTime(const Animator& animator);
/// Restarts the current state at that time.
void SetTime(Animator& animator, float time);
/// True also for a state that loops, and for an inactive object.
bool IsComplete(const Animator& animator);
/// The clip that is named like the current state, or "".
std::string GetCurrentAnimName(const Animator& animator);

} // namespace QuilloTools::GameUtils
