#pragma once

#include <vector>

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"

namespace Engine {
class GameObject;
}

namespace QuilloTools {
class Effect;
}

namespace QuilloTools::Actions {

/// Shows one entry of a list on an object: a copy of a template, a picture, music, or else the entry as a text.
/// The list is a folder of assets or a column of a table. Given a template instead, it spawns that as a pooled effect.
class CreateOne : public Action {
public:
    static void Describe(TypeBuilder<CreateOne>& type);

    /// Chooses the entry for the runs to come, in place of `rootGameObject`'s sibling index.
    void SetIndex(int index);
    int count() const { return static_cast<int>(m_ObjectNames.size()); }

    /// These rebuild the entries.
    void OnListChanged();
    void OnJsonKeyChanged(const std::string& key);

    void OnLoaded() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void Pause() override;
    void Resume() override;

    /// Without one, the target itself.
    Handle<GameObject> rootGameObject;

private:
    void SpawnEffect() const;
    void Show(const std::string& entry);

    Handle<GameObject> m_GameObject;
    Handle<Object> m_List;
    std::string m_Path;
    std::string m_JsonKey;
    Ref<IVariable> m_Index;
    int m_Preload = 5;
    int m_Capacity = -1;
    Ref<IVariable> m_Position;
    Ref<IVariable> m_Rotation;

    /// The index, or the effect's place, is given.
    bool m_IsPro = false;
    std::vector<std::string> m_ObjectNames;
    Handle<GameObject> m_CreatedGameObject;
    Ref<Effect> m_Effect;
};

} // namespace QuilloTools::Actions
