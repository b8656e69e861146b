/*
 * Hangs extra objects on an actor's bones and hands the actor its synchronised templates. At start
 * each mount record goes through Mount, which checks it, creates the object, ties it to the bone
 * and adds the controller its mode names. OnControllerStart and DestoryDynamicObjects later walk
 * the objects made then.
 */
#include "actors/action/SpineMountController.h"

#include "actors/action/SpineActionController.h"
#include "battle/designer/DebugComponents.h"
#include "charts/GameGlobal.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/effects/PoolManager.h"

namespace GameLogic {

void SkeletonMountData::Describe(TypeBuilder<SkeletonMountData>& type) {
    type.Field("actionId", &SkeletonMountData::actionId);
    type.Field("instance", &SkeletonMountData::instance);
    type.Field("moduleId", &SkeletonMountData::moduleId);
}

void SpineMountController::Describe(TypeBuilder<SpineMountController>& type) {
    type.Field("mountData", &SpineMountController::m_MountData);
}

bool SpineMountController::FindBones(const BoneData& bone, std::string_view name) {
    return bone.name == name;
}

// A skipped record leaves a null entry, so an object's index equals its record's. Later edits to
// the records neither mount nor remove anything.
void SpineMountController::OnStarted() {
    for (const SkeletonMountData& data : m_MountData)
        m_DymanicObjects.push_back(Mount(data));
}

Handle<GameObject> SpineMountController::Mount(const SkeletonMountData& data) const {
    // The mode is looked up only when there is an object to mount, so an empty record is skipped
    // without a log entry.
    const Type* kind = data.instance ? SpineActionController::ControllerKind(data.moduleId) : nullptr;
    if (!kind || (kind == &TypeOf<DebugInfoController>() && !GameGlobal::IS_NODE_DEBUG))
        return nullptr;
    const auto player = gameObject().GetComponent<SkeletonAnimation>();
    const Ref<SkeletonData> rig = player ? player->skeletonData() : nullptr;
    // actionId is a place in the bone list: with 10 bones, 0 to 9 are accepted. The check must
    // precede the subscript below, which reads the bone's name.
    if (!rig || data.actionId < 0 || data.actionId >= std::ssize(rig->bones())) {
        Log::Error("{}: there is no bone {} to mount on", name(), data.actionId);
        return nullptr;
    }
    const Handle<GameObject> mounted = PoolManager::instance().FastInstantiate(data.instance, 1);
    GameUtils::GetOrAddComponent<BoneFollower>(*mounted)->Follow(player, rig->bones()[data.actionId].name);
    mounted->AddComponent(*kind);
    return mounted;
}

void SpineMountController::OnControllerStart() {
    for (const Handle<GameObject>& mounted : m_DymanicObjects) {
        // The lookup is by base class, so any kind of object controller is found.
        if (const auto controller = mounted ? mounted->GetComponent<BaseSpineObjectController>() : nullptr)
            controller->OnControllerStart();
    }
}

void SpineMountController::DestoryDynamicObjects() {
    for (const Handle<GameObject>& mounted : m_DymanicObjects) {
        if (mounted)
            mounted->Destroy();
    }
}

// Null stands both for an index outside the list and for a record that was skipped at start.
Handle<GameObject> SpineMountController::GetMountObjectByIdx(int index) const {
    return index >= 0 && index < std::ssize(m_DymanicObjects) ? m_DymanicObjects[index] : nullptr;
}

void SpineMountController::DelData(int idx) {
    if (idx >= 0 && idx < DataCount())
        m_MountData.erase(m_MountData.begin() + idx);
}

void SpineMountController::SetData(int idx, SkeletonMountData data) {
    if (idx >= 0 && idx < DataCount())
        m_MountData[idx] = std::move(data);
}

void SpineSynchroObjects::Describe(TypeBuilder<SpineSynchroObjects>& type) {
    type.Field("synchroObjects", &SpineSynchroObjects::synchroObjects);
}

void SpineSynchroObjects::OnStarted() {
    if (const auto actor = gameObject().GetComponent<SpineActionController>())
        actor->SetSynchroObjects(synchroObjects);
}

} // namespace GameLogic
