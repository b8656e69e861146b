#pragma once

#include "behaviour/Action.h"
#include "engine/scene/GameObject.h"
#include "foundation/variables/IVariable.h"

namespace QuilloTools::Components {

/// Shows one child of a root at a time, like the pages behind a row of tabs. Entering it hides them all.
class TapGroup : public Actions::Action {
public:
    static void Describe(TypeBuilder<TapGroup>& type);

    void Enter() override;
    /// An index that names no child changes nothing.
    void Execute() override;

private:
    Handle<GameObject> m_TapGroupRoot;
    Ref<IVariable> m_ActiveIndex;
    Handle<GameObject> m_CurrentActive;
};

} // namespace QuilloTools::Components
