/*
 * Searches the scene, switches components on and off, and turns loosely typed values into objects.
 * Searches start from SearchRoots and walk down from there. Both Enable and SetVisible end in the
 * EnableAllComponents that takes a list, which decides what can be switched. ResolveObject and the
 * GetObject that takes a type name share OwnerOf, so both accept a component in place of its scene
 * object.
 */
#include "foundation/utils/GameUtils.h"

#include "engine/core/Numbers.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Graphic.h"
#include "foundation/utils/AssetsUtils.h"
#include "foundation/utils/LinqUtils.h"
#include "foundation/utils/StringUtils.h"

namespace QuilloTools::GameUtils {
namespace {

bool CanBeSwitched(const Handle<Component>& component) {
    return component && !component.As<Transform>();
}

/// The scene object that the value is, or that it is a component of.
Handle<GameObject> OwnerOf(const Value& value) {
    const Handle<Component> component = value.AsHandle<Component>();
    return component ? Handle(&component->gameObject()) : value.AsHandle<GameObject>();
}

template <class Vector>
bool TryParseVector(std::string text, Vector& vector) {
    // The result is zeroed first and set only once all its numbers have parsed, so "(1, x)" leaves
    // zero and not (1, 0).
    vector = Vector(0);
    std::erase_if(text, [](char c) { return c == '(' || c == ')'; });
    const std::vector<std::string> pieces = StringUtils::Split(text, ',');
    Vector parsed(0);
    for (int i = 0; i < Vector::length(); ++i) {
        const std::optional<float> number = i < std::ssize(pieces) ? TryParseFloat(pieces[i]) : std::nullopt;
        if (!number)
            return false;
        parsed[i] = *number;
    }
    vector = parsed;
    return true;
}

} // namespace

std::vector<Handle<GameObject>> SearchRoots(const Handle<GameObject>& parent) {
    if (parent)
        return {parent};
    const auto active = LinqUtils::Where(World::roots(), &GameObject::activeSelf);
    return {active.begin(), active.end()};
}

std::vector<Handle<GameObject>> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Handle<GameObject>> found;
    // Goes by transforms, so that each object is looked at once however many components it has.
    for (const Handle<Transform>& transform : FindObjectsOfType<Transform>()) {
        if (transform->gameObject().tag() == tag)
            found.push_back(&transform->gameObject());
    }
    return found;
}

std::string GetPathInScene(const Transform* transform) {
    return transform ? transform->gameObject().path() + '/' : "";
}

Handle<Component> GetOrAddComponent(GameObject& object, const Type& type) {
    const Handle<Component> found = object.GetComponent(type);
    return found ? found : object.AddComponent(type);
}

void Enable(const GameObject& object, bool isTo, bool includeInactive, const Types& types) {
    for (const Type* type : types) {
        const auto isOfType = [type](const Handle<Component>& component) { return type->IsInstance(*component); };
        EnableAllComponents(LinqUtils::Where(GetAllComponents<Component>(object, includeInactive), isOfType), isTo);
    }
}

ComponentHandles EnableAllComponents(const ComponentHandles& components, bool enabled, const Types& excluded) {
    ComponentHandles switched;
    for (const Handle<Component>& component : components) {
        // The excluded types are matched exactly: a component of a type derived from one is still
        // switched.
        if (!CanBeSwitched(component) || LinqUtils::Contains(excluded, &component->type()))
            continue;
        component->setEnabled(enabled);
        switched.push_back(component);
    }
    return switched;
}

ComponentHandles EnableAllComponents(const GameObject& object, bool enabled, const Types& excluded) {
    return EnableAllComponents(GetAllComponents<Component>(object, false), enabled, excluded);
}

void SetVisible(GameObject& object, bool visible) {
    // Inactive objects are included, so their components are already in the right state if they
    // are activated later.
    Enable<Renderer, Graphic>(object, visible, true);
}

void SortChildren(const Transform& transform, const std::function<int(GameObject&, GameObject&)>& comparison,
                  bool includeInActive) {
    auto children = LinqUtils::Where(transform.gameObject().children(),
                                     [=](const auto& child) { return includeInActive || child->activeSelf(); });
    std::ranges::stable_sort(children, [&](const auto& a, const auto& b) { return comparison(*a, *b) < 0; });
    // Rising order matters: each child goes right behind those already placed. With A, B, C where
    // B is left out and C sorts before A, the result is C, A, B.
    for (int i = 0; i < std::ssize(children); ++i)
        children[i]->setSiblingIndex(i);
}

Handle<Object> ResolveObject(const Value& value, const Type& type) {
    // Without this test the text "null" would be looked up as an asset name.
    if (value.isNone() || value == Value("null"))
        return nullptr;
    Object* object = value.object();
    if (!object)
        return AssetsUtils::LoadNamed(value.ToString(), type);
    // Tested before the owner is asked, so a component of the wanted type gives itself and not the
    // first such component on its object.
    if (type.IsInstance(*object))
        return object;
    const Handle<GameObject> owner = OwnerOf(value);
    // A value with no scene object, such as an asset of another type, ends here with none.
    if (!owner || &type == &TypeOf<GameObject>())
        return owner;
    return owner->GetComponent(type);
}

Handle<Component> GetObject(const Value& object, std::string_view typeName) {
    const Handle<GameObject> owner = OwnerOf(object);
    const Type* type = TypeRegistry::Find(typeName);
    return owner && type ? owner->GetComponent(*type) : nullptr;
}

bool TryParse(std::string_view text, Vec2& vector) {
    return TryParseVector(std::string(text), vector);
}

bool TryParse(std::string_view text, Vec3& vector) {
    return TryParseVector(std::string(text), vector);
}

} // namespace QuilloTools::GameUtils
