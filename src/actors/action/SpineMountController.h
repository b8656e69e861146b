#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
struct BoneData;
}

namespace GameLogic {

struct SkeletonMountData {
    static void Describe(TypeBuilder<SkeletonMountData>& type);

    int actionId = 0; ///< The bone, by its place in the skeleton.
    Handle<GameObject> instance;
    int moduleId = 0; ///< The mounted object's controller, by `EditorData::SpineModeName`.
};

/// Puts further objects on the bones of its actor when it starts, and starts and removes them with the actor.
class SpineMountController : public Component {
public:
    static void Describe(TypeBuilder<SpineMountController>& type);
    static bool FindBones(const BoneData& bone, std::string_view name);

    void OnControllerStart();
    void DestoryDynamicObjects();
    /// One for each record; none where it was skipped.
    const std::vector<Handle<GameObject>>& GetMountObjects() const { return m_DymanicObjects; }
    Handle<GameObject> GetMountObjectByIdx(int index) const;

    // For the designers' tools. Changing an entry outside the list does nothing; reading one throws.
    void AddData() { m_MountData.emplace_back(); }
    void DelData(int idx);
    void SetData(int idx, SkeletonMountData data);
    const SkeletonMountData& GetData(int idx) const { return m_MountData.at(idx); }
    int DataCount() const { return static_cast<int>(m_MountData.size()); }

protected:
    void OnStarted() override;

private:
    Handle<GameObject> Mount(const SkeletonMountData& data) const;

    std::vector<SkeletonMountData> m_MountData;
    std::vector<Handle<GameObject>> m_DymanicObjects;
};

/// Templates whose copies repeat every action of this actor.
class SpineSynchroObjects : public Component {
public:
    static void Describe(TypeBuilder<SpineSynchroObjects>& type);

    std::vector<Handle<GameObject>> synchroObjects;

protected:
    void OnStarted() override;
};

} // namespace GameLogic
