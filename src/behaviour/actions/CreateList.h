#pragma once

#include <vector>

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"

namespace Engine {
class GameObject;
}

namespace QuilloTools::Actions {

/// Adds objects under a parent: copies of one template, or one each of the first templates in a folder or in a column
/// of a table. It never removes what it made.
class CreateList : public Action {
public:
    static void Describe(TypeBuilder<CreateList>& type);

    /// These rebuild the templates. One name that is unknown leaves none.
    void OnListChanged();
    void OnJsonKeyChanged(const std::string& key);

    void Enter() override { OnListChanged(); }
    void Execute() override;

private:
    void LoadTemplates(const std::vector<std::string>& names);

    Handle<GameObject> m_Parent;
    Handle<Object> m_List;
    std::string m_Path;
    std::string m_JsonKey;
    Ref<IVariable> m_Count;

    std::vector<Ref<GameObject>> m_GameObjects;
};

} // namespace QuilloTools::Actions
