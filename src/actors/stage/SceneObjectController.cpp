/*
 * Shows stage objects in answer to note events and timed events. InitController loads the event
 * set, the note entry points select events by uid, and TimerStepTrigger takes the timed ones in
 * list order. Both routes end in Show, which reuses one pooled copy per template name and restarts
 * its action and particles.
 */
#include "actors/stage/SceneObjectController.h"

#include "actors/action/SpineActionController.h"
#include "battle/designer/EditorData.h"
#include "charts/timeline/FixUpdateTimer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {

void SceneObjectController::InitController(int idx, const std::string& audioLayerName) {
    Log::Info("Use scene event config {}", idx);
    m_TimeEventIndex = 0;
    // A negative runtime keeps TimerStepTrigger idle until Run sets it to 0.
    m_Runtime = -1;
    m_SceneObjectPool.clear();
    m_EventData = EditorData::Instance()->GetStageEventDataById(idx);
    const Handle<GameObject> audioLayer = World::Find(audioLayerName);
    m_SceneAudio = audioLayer ? audioLayer->GetComponent<AudioSource>() : nullptr;
}

void SceneObjectController::Run() {
    if (!m_EventData.timeEvents.empty())
        m_Runtime = 0;
}

void SceneObjectController::DoObjectComeoutEvent(const std::string& nodeId) {
    RunActionEvents(nodeId, &StageActionEvent::bornActionIndex);
}

void SceneObjectController::DoObjectOnAttackedEvent(const std::string& nodeId) {
    RunActionEvents(nodeId, &StageActionEvent::hittedActionIndex);
}

void SceneObjectController::DoObjectOnMissedEvent(const std::string& nodeId) {
    RunActionEvents(nodeId, &StageActionEvent::missActionIndex);
}

void SceneObjectController::RunActionEvents(const std::string& nodeId, int StageActionEvent::*actionIndex) {
    for (const StageActionEvent& event : m_EventData.actionEvents) {
        // An event stores a row of "notedata", not a uid, so the row is translated before the
        // comparison. The loop goes on after a match, as several events may belong to one kind of
        // note.
        const auto uid = ConfigManager::instance().GetConfigStringValue("notedata", "id", "uid", event.nodeIndex);
        if (uid == nodeId && event.sceneObject)
            Show(*event.sceneObject, event.*actionIndex);
    }
}

void SceneObjectController::TimerStepTrigger(Decimal tick) {
    if (FixUpdateTimer::IsPausing() || m_Runtime < 0 || m_TimeEventIndex >= std::ssize(m_EventData.timeEvents))
        return;
    m_Runtime = (tick * 100).ToFloat() * 0.01f;
    const StageTimeEvent& event = m_EventData.timeEvents[m_TimeEventIndex];
    Log::Info("tEvent {} time is {} real time is {}", m_TimeEventIndex, event.time, m_Runtime);
    // Each call uses up one event, whatever its time says: event.time is only logged here, so the
    // caller must call at the right moments.
    ++m_TimeEventIndex;
    for (const StageTimeEventItem& item : event.eventItems) {
        // The first item without an object ends the event, and items after it are not shown.
        if (!item.sceneObject)
            break;
        Show(*item.sceneObject, item.actionIndex);
    }
}

void SceneObjectController::Show(const GameObject& sourceObject, int actionIndex) {
    const std::string action = EditorData::NameAt(&EditorData::SpineActionKeys, actionIndex);
    if (action.empty()) {
        Log::Error("The stage event of {} names no action: {}", sourceObject.name(), actionIndex);
        return;
    }
    const Handle<GameObject> shown = CreateObj(sourceObject);
    shown->SetActive(true);
    SpineActionController::Play(action, shown);
    ResetParticle(*shown);
}

Handle<GameObject> SceneObjectController::CreateObj(const GameObject& sourceObject) {
    // A reference to the pool's slot, so assigning to it below fills the pool. A missing name gets
    // an empty slot, and an empty handle leads to a new copy. Templates that share a name share a
    // copy.
    Handle<GameObject>& copy = m_SceneObjectPool[sourceObject.name()];
    if (copy)
        return copy;
    copy = GameObject::InstantiateInactive(sourceObject, &gameObject());
    copy->setName(sourceObject.name() + std::string(COPY_SUFFIX));
    m_DymObjectList.push_back(copy);
    if (const auto actor = copy->GetComponent<SpineActionController>())
        actor->Init(-1);
    return copy;
}

void SceneObjectController::ResetParticle(const GameObject& sceneObject) const {
    if (const auto particles = sceneObject.GetComponent<ParticleSystem>()) {
        // A reused copy may still have particles from its last showing; clearing them makes the
        // effect start afresh.
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
}

void SceneObjectController::ActiveObject(int idx) const {
    if (idx >= 0 && idx < std::ssize(m_DymObjectList) && m_DymObjectList[idx])
        m_DymObjectList[idx]->SetActive(true);
}

// Only the pool entry goes. The object itself is not destroyed here, and its place in
// m_DymObjectList stays, so indices for ActiveObject do not shift.
void SceneObjectController::ForgetObject(const std::string& name) {
    m_SceneObjectPool.erase(name);
}

} // namespace GameLogic
