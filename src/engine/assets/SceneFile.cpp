/*
 * Turns JSON documents into live scenes, templates and assets. The three builders at the end
 * expand the includes of a document first and read the result through a `Reader` that is given the
 * source as its place. Scenes and templates go through `TreeBuilder`, which finishes the whole
 * tree before it fills a component. Each component is then read with a `Scope` of its own, which
 * looks names up from the object that holds it. An asset is read with a `Scope` that has no
 * objects, so there a path without "@" ends in an error.
 */
#include "engine/assets/SceneFile.h"

#include <fmt/format.h>
#include <deque>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Includes.h"
#include "engine/core/Codec.h"
#include "engine/core/Service.h"

namespace Engine {
namespace {

using Objects = std::vector<Ref<GameObject>>;

/// Follows a path of child names, "." and "..".
GameObject* Follow(GameObject* object, std::string_view path) {
    // An empty path gives the object itself. A step that leads nowhere, such as ".." from a root,
    // makes the object null, which ends the walk and is the result.
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The slash goes with its step: "Arm/Hand" loses four letters and leaves "Hand". The last
        // step has no slash, so without the minimum this would cut past the end.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step != ".")
            object = step == ".." ? object->parent() : object->Find(step).get();
    }
    return object;
}

/// The end of the path from the shallowest object of these trees that has the path's first name.
GameObject* SearchByLevel(std::deque<GameObject*> pending, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    // Children join the back of the queue, so a whole level is tried before the next one.
    for (; !pending.empty(); pending.pop_front()) {
        GameObject* object = pending.front();
        if (object->name() == first) {
            // A matching first name is not enough. For "Door/Handle", a "Door" without a "Handle"
            // is passed over, and the search goes on to deeper ones.
            if (GameObject* end = Follow(object, path.substr(std::min(first.size() + 1, path.size()))))
                return end;
        }
        for (const Ref<GameObject>& child : object->children())
            pending.push_back(child.get());
    }
    return nullptr;
}

/// Resolves names as seen from one object of a file.
class Scope : public ReferenceResolver {
public:
    Scope(const Objects& roots, GameObject* object) : m_Roots(roots), m_Object(object) {}

    Object* FindObject(std::string_view reference, const Type& wanted) const override {
        const std::size_t colon = reference.find(':');
        const std::string_view path = reference.substr(0, colon);
        const Type* kind = colon == std::string_view::npos ? &wanted : TypeRegistry::Find(reference.substr(colon + 1));
        // The kind after the colon may be narrower than the wanted type but not outside it, so
        // that what is returned always fits the caller.
        if (!kind || !kind->Is(wanted))
            throw ContentError(fmt::format("\"{}\" does not name a kind of {}", reference, wanted.name()));

        Object* target = path.starts_with('@') ? FindTemplateOrAsset(path.substr(1), *kind) : FindNearest(path);
        if (!target)
            throw ContentError(fmt::format("there is no object \"{}\"", path));
        // The target may itself be what is wanted, as an asset or an object is. Otherwise it has
        // to be an object, and its component of that kind is the answer.
        if (kind->IsInstance(*target))
            return target;
        const auto* object = dynamic_cast<GameObject*>(target);
        if (Component* component = object ? object->GetComponent(*kind).get() : nullptr)
            return component;
        throw ContentError(fmt::format("\"{}\" has no {}", path, kind->name()));
    }

    Ref<Object> FindAsset(std::string_view reference, const Type& wanted) const override {
        AssetStore& store = Service<AssetStore>();
        const AssetFile* file = store.FindFile(reference, wanted);
        if (!file)
            throw ContentError(fmt::format("there is no {} \"{}\"", wanted.name(), reference));
        return store.Load(*file);
    }

private:
    Object* FindTemplateOrAsset(std::string_view reference, const Type& wanted) const {
        const Type& objectType = TypeOf<GameObject>();
        // A template is loaded as an object even where a component is wanted, and `FindObject`
        // then picks the component from it. Where an asset is wanted, templates are not
        // considered.
        const bool isTemplate = !wanted.Is(TypeOf<Asset>()) && Service<AssetStore>().FindFile(reference, objectType);
        return FindAsset(reference, isTemplate ? objectType : wanted).get();
    }

    GameObject* FindNearest(std::string_view path) const {
        // An empty path means the object itself, so ":Transform" names its own transform.
        if (path.empty() || path.starts_with('.'))
            return Follow(m_Object, path);
        // The search widens from the object's own tree to its parent's, and so on up, so that a
        // name repeated across the scene finds the one close by.
        for (GameObject* around = m_Object; around; around = around->parent()) {
            if (GameObject* found = SearchByLevel({around}, path))
                return found;
        }
        // Walking up reaches just the tree that the object is in; the other roots are searched
        // here, all level by level together.
        std::deque<GameObject*> roots;
        for (const Ref<GameObject>& root : m_Roots)
            roots.push_back(root.get());
        return SearchByLevel(std::move(roots), path);
    }

    // Held by reference, so the list must outlive the scope.
    const Objects& m_Roots;
    GameObject* m_Object;
};

/// Makes all objects and components first and fills the components afterwards, so that references can point anywhere.
class TreeBuilder {
public:
    void AddRoot(const Reader& reader) { m_Roots.push_back(MakeObject(reader, nullptr)); }

    // Call it after the last `AddRoot`: a component filled earlier could not find objects of a
    // later root.
    Objects Finish() {
        for (const auto& [component, place] : m_Unfilled) {
            const Scope scope(m_Roots, &component->gameObject());
            // The reader kept from the first pass had no resolver, so a new one is made for the
            // same JSON and place.
            Reader(place.json(), place.place(), &scope).ReadInto(*component);
        }
        return m_Roots;
    }

private:
    Ref<GameObject> MakeObject(const Reader& reader, GameObject* parent) {
        reader.AllowOnly({"name", "tag", "active", "position", "rotation", "scale", "rect", "components", "children"});
        const Ref<GameObject> object =
            GameObject::MakeDetached(reader["name"].AsText(), MakeTransform(reader, parent), parent);
        object->setTag(reader.ReadOr<std::string>("tag", ""));
        object->SetActive(reader.ReadOr("active", true));

        for (const Reader& entry : Elements(reader, "components")) {
            const Type& kind = entry.ReadKind(TypeOf<Component>());
            // `MakeTransform` has already made it from the object's own keys.
            if (kind.Is(TypeOf<Transform>()))
                entry.Fail("an object has its transform already");
            m_Unfilled.emplace_back(object->AddComponent(kind).get(), entry);
        }
        for (const Reader& entry : Elements(reader, "children"))
            MakeObject(entry, object.get());
        return object;
    }

    // A missing key gives an empty list, so an object may leave out its components or children.
    static std::vector<Reader> Elements(const Reader& record, std::string_view key) {
        std::vector<Reader> elements;
        if (!record.Has(key))
            return elements;
        const Reader array = record[key];
        for (std::size_t i = 0; i < array.size(); ++i)
            elements.push_back(array[i]);
        return elements;
    }

    static Ref<Transform> MakeTransform(const Reader& reader, const GameObject* parent) {
        Ref<Transform> transform;
        if (reader.Has("rect")) {
            if (reader.Has("position"))
                reader.Fail("the \"position\" belongs inside the \"rect\"");
            transform = Make<RectTransform>();
            reader["rect"].ReadInto(*transform);
        } else if (parent && parent->rectTransform() && !reader.Has("position")) {
            // With neither "rect" nor "position", a child of an object with a rect fills that
            // rect. Giving it a "position" makes it a plain transform instead.
            const Ref<RectTransform> filling = Make<RectTransform>();
            filling->Stretch();
            transform = filling;
        } else {
            transform = Make<Transform>();
            transform->setLocalPosition(reader.ReadOr("position", Vec3(0)));
        }
        transform->setLocalRotation(reader.ReadOr("rotation", 0.0f));
        transform->setLocalScale(reader.ReadOr("scale", Vec3(1)));
        return transform;
    }

    Objects m_Roots;
    std::vector<std::pair<Component*, Reader>> m_Unfilled;
};

std::string PlaceOf(std::string_view source) {
    return fmt::format("{}: ", source);
}

} // namespace

std::vector<Ref<GameObject>> BuildScene(const Json& document, std::string_view source) {
    const Json expanded = ExpandIncludes(document, source);
    const Reader scene(expanded, PlaceOf(source));
    scene.AllowOnly({"objects"});
    const Reader objects = scene["objects"];
    TreeBuilder builder;
    for (std::size_t i = 0; i < objects.size(); ++i)
        builder.AddRoot(objects[i]);
    return builder.Finish();
}

Ref<GameObject> BuildTemplate(const Json& document, std::string_view source, std::string_view name) {
    Json expanded = ExpandIncludes(document, source);
    // A given name wins over the document's: "Door" replaces "Gate", while an empty name keeps
    // "Gate" and is used just where the document has none. A document that is no record is left as
    // it is, since setting a key on a list would throw the JSON library's own error.
    if (expanded.is_object() && (!name.empty() || !expanded.contains("name")))
        expanded["name"] = name;
    TreeBuilder builder;
    builder.AddRoot(Reader(expanded, PlaceOf(source)));
    return builder.Finish().front();
}

Ref<Asset> BuildAsset(const Json& document, std::string_view source, std::string name) {
    const Json expanded = ExpandIncludes(document, source);
    // A named variable, because the scope keeps a reference to it and a temporary would be gone by
    // the time it is read.
    const Objects noObjects;
    const Scope scope(noObjects, nullptr);
    const Reader reader(expanded, PlaceOf(source), &scope);
    const Ref<Asset> asset = reader.ReadKind(TypeOf<Asset>()).Create().As<Asset>();
    asset->setName(std::move(name));
    reader.ReadInto(*asset);
    return asset;
}

} // namespace Engine
