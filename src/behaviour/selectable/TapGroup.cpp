/*
 * Switches between the children of a root: Enter hides them all, then each Execute with a valid
 * index hides the child it last showed and shows the one chosen.
 */
#include "behaviour/selectable/TapGroup.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/variables/VariableUtils.h"

namespace QuilloTools::Components {

void TapGroup::Describe(TypeBuilder<TapGroup>& type) {
    type.Field("tapGroupRoot", &TapGroup::m_TapGroupRoot);
    type.Field("activeIndex", &TapGroup::m_ActiveIndex);
}

void TapGroup::Enter() {
    for (int i = 0; i < m_TapGroupRoot->childCount(); ++i)
        m_TapGroupRoot->GetChild(i)->SetActive(false);
}

void TapGroup::Execute() {
    const int index = VariableUtils::GetResult<int>(m_ActiveIndex);
    if (index < 0 || index >= m_TapGroupRoot->childCount())
        return;
    // No child has been shown before the first valid index, so there may be none to hide.
    if (m_CurrentActive)
        m_CurrentActive->SetActive(false);
    m_CurrentActive = m_TapGroupRoot->GetChild(index);
    m_CurrentActive->SetActive(true);
}

} // namespace QuilloTools::Components
