/*
 * Gathers templates ahead of time and instantiates them on Execute. A game object in `m_List` is
 * itself the template and is copied `count` times; otherwise the path leads to a table column or a
 * folder, whose names LoadTemplates turns into one template each.
 */
#include "behaviour/actions/CreateList.h"

#include "behaviour/actions/EntryList.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "runtime/assets/AssetBundleManager.h"

namespace QuilloTools::Actions {

void CreateList::Describe(TypeBuilder<CreateList>& type) {
    type.Field("parent", &CreateList::m_Parent);
    type.Field("list", &CreateList::m_List);
    type.Field("path", &CreateList::m_Path);
    type.Field("jsonKey", &CreateList::m_JsonKey);
    type.Field("count", &CreateList::m_Count);
}

void CreateList::OnListChanged() {
    m_GameObjects.clear();
    if (m_List.As<GameObject>())
        return;
    if (EntryList::IsTablePath(m_Path))
        OnJsonKeyChanged(m_JsonKey);
    else
        LoadTemplates(EntryList::PathsInFolder(m_Path));
}

// An empty key returns early and keeps the templates as they are; coming from OnListChanged, that
// means none.
void CreateList::OnJsonKeyChanged(const std::string& key) {
    if (!key.empty())
        LoadTemplates(EntryList::Column(m_List, m_Path, key));
}

void CreateList::LoadTemplates(const std::vector<std::string>& names) {
    m_GameObjects.clear();
    for (const std::string& name : names) {
        m_GameObjects.push_back(AssetBundleManager::instance().LoadFromName<GameObject>(name));
        // Execute dereferences each template without a check, so no null may stay in the list.
        if (!m_GameObjects.back())
            return m_GameObjects.clear();
    }
}

void CreateList::Execute() {
    const int count = IntOf(m_Count);
    if (const Handle<GameObject> source = m_List.As<GameObject>()) {
        for (int i = 0; i < count; ++i)
            GameObject::Instantiate(*source, m_Parent);
        return;
    }
    // The smaller number decides: a count of 5 with 3 templates makes 3 objects, and a count of 0
    // or less makes none.
    for (int i = 0; i < count && i < std::ssize(m_GameObjects); ++i)
        GameObject::Instantiate(*m_GameObjects[i], m_Parent);
}

} // namespace QuilloTools::Actions
