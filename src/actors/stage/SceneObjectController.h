#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/designer/EditorData.h"
#include "engine/core/Decimal.h"
#include "foundation/SingletonMonoBehaviour.h"

namespace Engine {
class AudioSource;
}

namespace GameLogic {

/// Its object holds the scenery, the notes and the boss. Once `InitController` has given it a set of stage events, it
/// also shows their objects when notes come out, are hit or are missed, and at set times.
class SceneObjectController : public SingletonMonoBehaviour<SceneObjectController> {
public:
    using Pool = std::map<std::string, Handle<GameObject>>;

    /// Follows the template's name in the name of its live copy.
    static constexpr std::string_view COPY_SUFFIX = "(Stage)";

    /// `idx` is into `EditorData::StageEvents`.
    void InitController(int idx, const std::string& audioLayerName);
    void PreLoad() {}
    /// Starts the clock of the time events, if there are any.
    void Run();

    // `nodeId` is the uid of the note's kind.
    void DoObjectComeoutEvent(const std::string& nodeId);
    void DoObjectOnAttackedEvent(const std::string& nodeId);
    void DoObjectOnMissedEvent(const std::string& nodeId);
    /// Runs the next time event.
    void TimerStepTrigger(Decimal tick);

    /// The stage's one live copy of that template, made if there is none.
    Handle<GameObject> CreateObj(const GameObject& sourceObject);
    void ResetParticle(const GameObject& sceneObject) const;
    void ActiveObject(int idx) const;
    /// The next event with that template makes a new copy.
    void ForgetObject(const std::string& name);

    /// The live copies, by their templates' names.
    const Pool& SceneObjectPool() const { return m_SceneObjectPool; }
    /// The time of the last time event; -1 while the clock waits.
    float GetRunTime() const { return m_Runtime; }
    const Handle<AudioSource>& GetAudioSource() const { return m_SceneAudio; }
    const std::vector<Handle<GameObject>>& GetAllSceneEventObjects() const { return m_DymObjectList; }

private:
    void RunActionEvents(const std::string& nodeId, int StageActionEvent::*actionIndex);
    void Show(const GameObject& sourceObject, int actionIndex);

    int m_TimeEventIndex = 0;
    float m_Runtime = 0;
    StageEvent m_EventData;
    Pool m_SceneObjectPool;
    Handle<AudioSource> m_SceneAudio;
    std::vector<Handle<GameObject>> m_DymObjectList;
};

} // namespace GameLogic
