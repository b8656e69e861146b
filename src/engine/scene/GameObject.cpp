/*
 * Keeps the links between objects and answers searches over them. An object stands in one sibling
 * list, its parent's children or the world's roots, and `Siblings` picks which from `m_Parent`.
 * Changing the parent therefore means leaving the old list, changing the link and joining the new
 * list, in that order. Activity depends on the ancestors, so a move ends by refreshing it.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/WorldState.h"

// The tree and its searches. GameObjectLife.cpp has creation, activation and destruction.

namespace Engine {

void GameObject::Describe(TypeBuilder<GameObject>& type) {
    type.Property("name", &GameObject::name, &GameObject::setName);
    type.Property("tag", &GameObject::tag, &GameObject::setTag);
    // Writing "active" goes through `SetActive`, so it has the same callbacks as the method.
    type.Property("active", &GameObject::activeSelf, &GameObject::SetActive);
    type.Property("activeSelf", &GameObject::activeSelf);
    type.Property("activeInHierarchy", &GameObject::activeInHierarchy);
    type.Property("childCount", &GameObject::childCount);
    type.Property("siblingIndex", &GameObject::siblingIndex, &GameObject::setSiblingIndex);
    type.Method("SetActive", &GameObject::SetActive);
    type.Method("GetChild", &GameObject::GetChild);
    type.Method("Find", &GameObject::Find);
    type.Method("Destroy", &GameObject::Destroy);
}

std::string GameObject::path() const {
    return m_Parent ? m_Parent->path() + '/' + m_Name : m_Name;
}

Handle<RectTransform> GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(m_Transform);
}

void GameObject::SetParent(const Handle<GameObject>& parent, Keep keep) {
    GameObject* newParent = parent.get();
    if (newParent == m_Parent || m_IsDying)
        return;
    if (!m_IsInWorld || (newParent && !newParent->m_IsInWorld))
        throw RangeError("The tree of a template can't be changed: \"" + path() + "\"");
    // Putting an object under itself or a descendant would make a ring, on which `path` and other
    // recursive walks would never end.
    if (newParent && newParent->IsInside(*this))
        throw RangeError("\"" + path() + "\" can't be put inside itself");

    // Read while the old parent is still linked, because world values depend on it.
    const Vec3 position = m_Transform->position();
    const float rotation = m_Transform->rotation();
    const Vec3 scale = m_Transform->lossyScale();

    // The sibling list may hold the last owning reference, so this one keeps the object alive
    // between the two lists.
    const Ref<GameObject> self = Share(this);
    std::erase(Siblings(), self);
    m_Parent = newParent;
    Siblings().push_back(self);

    if (keep == Keep::World) {
        const Vec3 above = m_Parent ? m_Parent->transform().lossyScale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. On an axis where the
        // parent's scale is 0 the quotient is useless, and `mix` picks the old local scale
        // instead.
        m_Transform->setLocalScale(glm::mix(scale / above, m_Transform->localScale(), glm::equal(above, Vec3(0))));
        m_Transform->setRotation(rotation);
        m_Transform->setPosition(position);
    }
    // Comes last, so callbacks see the new parent and the final placement. Moving under an
    // inactive parent switches the object off.
    RefreshActivity({self});
}

bool GameObject::IsInside(const GameObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

Handle<GameObject> GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw RangeError(fmt::format("\"{}\" has no child {}", path(), index));
    return m_Children[static_cast<std::size_t>(index)];
}

Handle<GameObject> GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Siblings may share a name. For "Body/Hand", a first "Body" without a "Hand" is passed over
    // and the next "Body" is tried.
    for (const Ref<GameObject>& child : m_Children) {
        if (child->m_Name != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child;
        if (Handle<GameObject> found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Handle<GameObject> GameObject::FindDescendant(std::string_view name) const {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a second child of that name.
    for (const Ref<GameObject>& child : m_Children) {
        if (child->m_Name == name)
            return child;
        if (Handle<GameObject> found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

int GameObject::siblingIndex() const {
    const Objects& siblings = Siblings();
    const auto place = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    // The root of a template is in no list and gets 0.
    return place == siblings.end() ? 0 : static_cast<int>(place - siblings.begin());
}

void GameObject::setSiblingIndex(int index) {
    Objects& siblings = Siblings();
    const Ref<GameObject> self = Share(this);
    // The index is clamped after the removal, so it counts the other siblings: of three, index 5
    // becomes 2, the last place. An object that was in no list is not inserted.
    if (std::erase(siblings, self) > 0)
        siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), self);
}

Handle<Component> GameObject::GetComponent(const Type& type) const {
    for (const Ref<Component>& component : m_Components) {
        if (type.IsInstance(*component))
            return component;
    }
    return nullptr;
}

GameObject::Objects& GameObject::Siblings() const {
    // A template's root also gets the world's roots here, though it isn't among them.
    return m_Parent ? m_Parent->m_Children : Service<WorldState>().roots;
}

} // namespace Engine
