#pragma once

#include <map>
#include <string>
#include <vector>

#include "charts/timeline/FixUpdateTimer.h"

namespace Engine {
class Animator;
class GameObject;
class SkeletonAnimation;
} // namespace Engine

namespace GameLogic {

class BaseSpineObjectController;
class NodeInitController;
class SpineActionController;
class SpineMountController;

/// A handle for each note, by chart index. Any index may be read: one without an entry gives none.
template <class T>
class PerNote {
public:
    Handle<T> operator[](int idx) const { return idx >= 0 && idx < size() ? m_Entries[idx] : nullptr; }
    int size() const { return static_cast<int>(m_Entries.size()); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    void Set(int idx, Handle<T> entry) {
        if (idx >= size())
            m_Entries.resize(idx + 1);
        m_Entries.at(idx) = std::move(entry);
    }

private:
    std::vector<Handle<T>> m_Entries;
};

/// The spawn timeline of one battle. It builds the stage and one hidden object for every note, shows each at its spawn
/// time, raises the chart's scene events, and keeps the song in step with the clock.
class GameMusicScene : public Object {
public:
    /// None before the first battle.
    static Ref<GameMusicScene> instance();

    /// Builds everything and files the timer, which then waits for `Run`.
    void LoadScene(const std::string& sceneName);
    void InitSceneObject(const std::string& name);
    void PreLoad();
    /// None for a note without a template.
    Handle<GameObject> PreLoad(int idx);
    Handle<GameObject> GetPreLoadGameObject(int idx) const { return preloads[idx]; }
    void InitEventTrigger();
    void Reset();
    void InitTimer(Decimal total);

    void Run();
    void Stop();

    /// Tell the stage that a note came out, was hit or was missed.
    void OnObjRun(int idx) const;
    void OnObjBeAttacked(int idx) const;
    void OnObjBeMissed(int idx) const;

    /// The object under which the stage and the notes stand.
    Handle<GameObject> SecneObject() const;
    /// These act on every animator under it. A change stops at speed 0.
    void ChangeAnimationSpeed(float value) const;
    void SetAnimationSpeed(float value) const;

    Ref<FixUpdateTimer> stepTimer;
    Handle<GameObject> scene; ///< The stage's scenery.
    int passIdx = 0;          ///< The notes shown so far; the enemy manager counts them.

    PerNote<GameObject> preloads;
    PerNote<NodeInitController> nodeInitCtrls;
    PerNote<SpineActionController> spineActionCtrls;
    PerNote<BaseSpineObjectController> objCtrls;
    PerNote<Animator> animators;
    PerNote<SkeletonAnimation> animations;
    PerNote<SpineMountController> spineMountCtrls;

private:
    /// The song is aligned to the clock at every tenth note.
    static constexpr int ADJUST_GAP = 10;

    void BindControllers(int idx, GameObject& object);
    void AddObjTrigger(Decimal tick);
    void SceneEventTrigger(Decimal tick) const;

    std::map<int, std::vector<std::string>> m_SceneEvents; ///< Their names, by slot.
    int m_PrePassIdx = 0;                                  ///< `passIdx` at the last alignment.
    bool m_IsFixedFirst = false;                           ///< An alignment has succeeded; until then every note tries.
};

} // namespace GameLogic
