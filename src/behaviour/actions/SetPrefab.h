#pragma once

#include <vector>

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"
#include "engine/scene/Component.h"

namespace QuilloTools::Actions {

/// Destroys the copies of its last run, and makes new ones of a template at the end of the frame.
class SetPrefab : public Action {
public:
    static void Describe(TypeBuilder<SetPrefab>& type);

    /// Cancels a creation that is still to come.
    void Execute() override;

private:
    void CreateCopies();

    Handle<Transform> m_Transform;
    Ref<IVariable> m_Prefab;
    Ref<IVariable> m_Count;

    std::vector<Handle<GameObject>> m_GameObjects;
    TaskHandle m_Creation;
};

} // namespace QuilloTools::Actions
