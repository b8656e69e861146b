#pragma once

#include <map>

#include "engine/animation/Tween.h"
#include "engine/scene/FastPool.h"
#include "foundation/Framework.h"

namespace QuilloTools {

class EffectParts;

/// A short visual effect: a pool of one template, whose instances start from their first frame and go back to the
/// pool when their time is up. Only the instances made in advance are reset, paused and resumed.
class Effect {
public:
    /// With no parent the instances live under `EffectManager::center`.
    Effect(const Handle<GameObject>& source, int preload, int capacity = -1,
           const Handle<GameObject>& parent = nullptr);
    /// By the template's asset name. Without such a template the effect has no pool and spawns nothing.
    Effect(std::string_view uid, int preload, int capacity = -1, const Handle<GameObject>& parent = nullptr);
    ~Effect();

    const std::string& uid() const { return m_Uid; }
    const Ref<FastPool>& pool() const { return m_Pool; }

    /// An instance at the template's position and rotation. None once the effect is cleared.
    Handle<GameObject> CreateInstance();
    /// Takes the instance's moving parts back to their start.
    void Reset(const Handle<GameObject>& instance);

    void Pause();
    void Resume();
    /// Destroys the instances and the pool. Doing it again does nothing.
    void Clear();

    /// Seconds that an instance lives: at first, the length of the longest part that does not loop.
    float dieTime = 0;
    /// Whether instances go back to the pool by themselves.
    bool isAutoDestroy = true;

private:
    void Init();
    void SetPartsPaused(bool isPaused);

    std::string m_Uid;
    Ref<FastPool> m_Pool;
    std::vector<EffectParts> m_Prepared;
    std::map<int, Tween> m_DestroySeqs; ///< By instance id.
};

} // namespace QuilloTools
