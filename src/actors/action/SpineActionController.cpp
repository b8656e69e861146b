/*
 * Drives an actor's skeleton from named actions and sets up the rule side that belongs to it. Init
 * has to come first: it gives the actor its note index, adds the event factory and the object
 * controller if they are missing, and prepares synchronised copies and the long-press bar. Playing
 * then runs from PlayByKey through PlayByData to PlayAnimation, which puts animations on track 0
 * and hooks up their completion actions. The protection level and current action name, set on each
 * accepted play, decide whether the next one may interrupt.
 */
#include "actors/action/SpineActionController.h"

#include <algorithm>

#include "actors/action/SpineEventFactory.h"
#include "actors/action/SpineMountController.h"
#include "battle/designer/EditorData.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/RandomUtils.h"

namespace GameLogic {

void SkeletActionData::Describe(TypeBuilder<SkeletActionData>& type) {
    type.Field("collapsed", &SkeletActionData::collapsed);
    type.Field("isEndLoop", &SkeletActionData::isEndLoop);
    type.Field("isRandomSequence", &SkeletActionData::isRandomSequence);
    type.Field("isSelfProtect", &SkeletActionData::isSelfProtect);
    type.Field("name", &SkeletActionData::name);
    type.Field("protectLevel", &SkeletActionData::protectLevel);
    type.Field("spineActionKeyIndex", &SkeletActionData::spineActionKeyIndex);
    type.Field("actionIdx", &SkeletActionData::actionIdx);
    type.Field("actionEventIdx", &SkeletActionData::actionEventIdx);
}

void SpineActionController::Describe(TypeBuilder<SpineActionController>& type) {
    type.Field("actionData", &SpineActionController::actionData);
    type.Field("actionMode", &SpineActionController::actionMode);
    type.Field("startDelay", &SpineActionController::startDelay);
    type.Field("duration", &SpineActionController::duration);
    type.Field("lengthRate", &SpineActionController::lengthRate);
    type.Field("rendererPreb", &SpineActionController::rendererPreb);
    type.Field("destroyEffect", &SpineActionController::destroyEffect);
    type.Field("clipEffect", &SpineActionController::clipEffect);
    type.Field("rotateRuration", &SpineActionController::rotateRuration);
    type.Field("objController", &SpineActionController::objController);
}

// Turns a mode number into a type by way of its editor name. A kind that is unknown, can't be
// created or is no component is logged and gives null. Whether it can control an actor is left to
// the caller.
const Type* SpineActionController::ControllerKind(int mode) {
    const std::string name = EditorData::NameAt(&EditorData::SpineModeName, mode);
    const Type* kind = TypeRegistry::Find(name);
    if (kind && kind->canCreate() && kind->Is(TypeOf<Component>()))
        return kind;
    Log::Error("Action mode {} (\"{}\") names no controller", mode, name);
    return nullptr;
}

// May be called again with another index: the factory, controller, copies and bar are reused, and
// only the index and the controller's own Init are applied anew.
void SpineActionController::Init(int idx) {
    m_Idx = idx;
    if (!eventFactory)
        eventFactory = gameObject().AddComponent<SpineEventFactory>();
    eventFactory->SetIdx(idx);

    if (!objController)
        AddObjectController();
    if (objController) {
        // The index goes in first, so that the controller's Init can already use it.
        objController->SetIdx(idx);
        objController->Init();
    }

    if (const auto synchro = gameObject().GetComponent<SpineSynchroObjects>())
        SetSynchroObjects(synchro->synchroObjects);
    if (note().isLongPressStart())
        SetLength(note().configData.length);
}

void SpineActionController::AddObjectController() {
    const Type* kind = ControllerKind(actionMode);
    if (kind && kind->Is(TypeOf<BaseSpineObjectController>()))
        objController = gameObject().AddComponent(*kind).As<BaseSpineObjectController>();
    else if (kind)
        Log::Error("{}: {} can't control an actor", name(), kind->name());
}

// Looked up on each call, so the result follows m_Idx.
const MusicData& SpineActionController::note() const {
    return StageBattleComponent::instance().GetMusicDataByIdx(m_Idx);
}

void SpineActionController::OnControllerStart() {
    // A long press needs its controller as well: without one, even the bar is not started.
    if (!objController)
        return;
    if (actionMode == GameGlobal::LONG_PRESS_NODE_TYPE)
        StartBar();
    else
        objController->OnControllerStart();
}

void SpineActionController::PlayByKey(std::string_view actionKey, bool isOverride) {
    // If several actions share the name, the first one is played.
    const auto action = std::ranges::find(actionData, actionKey, &SkeletActionData::name);
    if (action != actionData.end())
        PlayByData(*action, isOverride);
}

// A refused action changes nothing. An accepted one first clears the tracks and takes over the
// protection, even if its animation list is empty. Otherwise a random action plays one entry, and
// a plain one goes through its list in order. With "a", "b" and "c" and isEndLoop set, "a" and "b"
// are played once and "c" loops.
void SpineActionController::PlayByData(const SkeletActionData& data, bool isOverride) {
    if (CheckActionProtect(data))
        return;
    ClearTracks();
    m_ProtectLevel = data.protectLevel;
    m_CurrentActionName = data.name;

    const int count = static_cast<int>(data.actionIdx.size());
    if (data.isRandomSequence && count > 0) {
        PlayAnimation(data, RandomUtils::Random(0, count), data.isEndLoop, isOverride);
        return;
    }
    for (int place = 0; place < count; ++place)
        PlayAnimation(data, place, data.isEndLoop && place == count - 1, isOverride);
}

// The lists actionIdx and actionEventIdx run in parallel: the completion action at a place belongs
// to the animation at the same place. If the second list is too short, the animation still plays
// and only the hook is left out.
void SpineActionController::PlayAnimation(const SkeletActionData& data, int place, bool isLoop, bool isOverride) {
    const std::string& animation = data.actionIdx[place];
    const Ref<TrackEntry> entry = isOverride ? SetAnimation(animation, isLoop) : AddAnimation(animation, isLoop);
    if (!entry)
        return;
    if (place >= std::ssize(data.actionEventIdx))
        Log::Error("{}: the action \"{}\" has no completion action for \"{}\"", name(), data.name, animation);
    else if (auto onComplete = SpineEventFactory::GetFunction(&gameObject(), data.actionEventIdx[place]))
        entry->onComplete.Add(std::move(onComplete));
}

// True means that the action is refused. While an action of level 2 is current, one of level 1 is
// refused and one of level 2 gets through, unless it is the same action and protects itself.
bool SpineActionController::CheckActionProtect(const SkeletActionData& data) {
    const bool restartsItself = data.isSelfProtect && m_CurrentActionName == data.name;
    return !FindSkeleton() || restartsItself || data.protectLevel < m_ProtectLevel;
}

void SpineActionController::Unlock() {
    SetProtectLevel(0);
    // An empty name equals no action's name, so the self-protection test can't hold either.
    SetCurrentActionName(std::nullopt);
}

Handle<SkeletonAnimation> SpineActionController::GetSkeletonAnimation() {
    if (!m_SkAnimation)
        m_SkAnimation = gameObject().GetComponent<SkeletonAnimation>();
    if (!m_SkAnimation)
        Log::Info("Animation is null");
    return m_SkAnimation;
}

// Null if the player is missing or has no skeleton data. The playback methods go through here, so
// on such an actor they do nothing or return an empty result.
Skeleton* SpineActionController::FindSkeleton() {
    const Handle<SkeletonAnimation> player = GetSkeletonAnimation();
    return player && player->skeletonData() ? &player->skeleton() : nullptr;
}

void SpineActionController::ClearTracks() {
    if (Skeleton* skeleton = FindSkeleton())
        skeleton->ClearTracks();
}

Ref<TrackEntry> SpineActionController::SetAnimation(std::string_view name, bool isLoop) {
    Skeleton* skeleton = FindSkeleton();
    return skeleton && !name.empty() ? skeleton->SetAnimation(0, name, isLoop) : nullptr;
}

// Queues behind what is already on the track, where SetAnimation replaces it. An empty name yields
// no entry in either.
Ref<TrackEntry> SpineActionController::AddAnimation(std::string_view name, bool isLoop, float delay) {
    Skeleton* skeleton = FindSkeleton();
    return skeleton && !name.empty() ? skeleton->AddAnimation(0, name, isLoop, delay) : nullptr;
}

Ref<TrackEntry> SpineActionController::CurrentEntry() {
    const Skeleton* skeleton = FindSkeleton();
    return skeleton ? skeleton->GetCurrent(0) : nullptr;
}

float SpineActionController::GetCurrentAnimationTime() {
    const Ref<TrackEntry> entry = CurrentEntry();
    return entry ? entry->trackTime() : 0;
}

void SpineActionController::SetCurrentAnimationTime(float tick) {
    if (const Ref<TrackEntry> entry = CurrentEntry())
        entry->setTrackTime(tick);
}

std::string_view SpineActionController::GetCurrentAnimationName() {
    const Handle<SkeletonAnimation> player = GetSkeletonAnimation();
    return player ? player->animationName() : "";
}

// Copies are made only once per actor. The list is created before the loop, so even an empty one
// marks the work as done.
void SpineActionController::SetSynchroObjects(const Objects& objs) {
    if (m_SyncSpineActionControllers)
        return;
    m_SyncSpineActionControllers.emplace();
    for (const Handle<GameObject>& original : objs) {
        if (!original || !original->GetComponent<SpineActionController>()) {
            Log::Error("{}: a synchronised object needs a SpineActionController", name());
            continue;
        }
        // The copies become siblings of this actor, not children, so they don't inherit its
        // transform.
        const auto copy = GameObject::Instantiate(*original, gameObject().parent());
        m_SyncSpineActionControllers->push_back(copy->GetComponent<SpineActionController>());
        m_SyncSpineActionControllers->back()->Init(-1);
    }
}

// Later entries move down by one, so indices kept by a caller are out of date afterwards.
void SpineActionController::DelData(int idx) {
    if (idx >= 0 && idx < DataCount())
        actionData.erase(actionData.begin() + idx);
}

void SpineActionController::SetData(int idx, SkeletActionData data) {
    if (idx < 0 || idx >= DataCount())
        return;
    // The name follows from the key index. Whatever name the caller put into the data is
    // overwritten.
    data.name = EditorData::NameAt(&EditorData::SpineActionKeys, data.spineActionKeyIndex);
    actionData[idx] = std::move(data);
}

} // namespace GameLogic
