/*
 * Execute clears the previous copies at once but leaves the new ones to a delayed task, which
 * reads the template and the count only when it runs.
 */
#include "behaviour/actions/SetPrefab.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/time/CoroutineManager.h"

namespace QuilloTools::Actions {

void SetPrefab::Describe(TypeBuilder<SetPrefab>& type) {
    type.Field("transform", &SetPrefab::m_Transform);
    type.Field("prefab", &SetPrefab::m_Prefab);
    type.Field("count", &SetPrefab::m_Count);
}

void SetPrefab::Execute() {
    for (const Handle<GameObject>& copy : std::exchange(m_GameObjects, {})) {
        if (copy)
            copy->Destroy();
    }
    // Two runs before the task fires would otherwise both create their copies.
    m_Creation.Stop();
    const auto create = [self = Handle(this)] {
        // The action or the parent may be destroyed during the delay, and then nothing is made.
        if (self && !self->m_Transform.isExpired())
            self->CreateCopies();
    };
    m_Creation = CoroutineManager::instance().Delay(create, 1, false);
}

void SetPrefab::CreateCopies() {
    const Handle<GameObject> source = GameUtils::GetObject<GameObject>(ResultOf(m_Prefab));
    const Handle<GameObject> parent = GameUtils::GetObject<GameObject>(m_Transform);
    for (int i = 0; source && i < IntOf(m_Count, 1); ++i)
        m_GameObjects.push_back(GameObject::Instantiate(*source, parent));
}

} // namespace QuilloTools::Actions
