/*
 * Keeps callbacks in two lists, one for LoopUpdate and one for LoopFixedUpdate, and runs the
 * active loopers of a list in the order they were added. RegLoop puts a looper in and UnregLoop
 * takes it out by name. Pump calls each looper's action until its lifetime is used up, then
 * removes it.
 */
#include "runtime/time/LoopManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/scene/Time.h"

namespace QuilloTools {

namespace {

/// A generator of its own, so that naming a loop does not change the game's next random pick.
struct UidRandom : Random {};

} // namespace

LoopManager::Looper::Looper(std::string uid, Action action, LoopType type, float loopTime)
    : m_Uid(std::move(uid)),
      m_Type(type),
      m_Action(std::move(action)),
      m_LoopTime(loopTime),
      m_DeltaTime(StepOf(type)) {}

void LoopManager::Looper::Loop() {
    if (isPause)
        return;
    // Advanced before the call, so the first call gets one step rather than zero, and an action
    // that throws does not get the same run time twice.
    m_RunTime += m_DeltaTime;
    m_Action(m_RunTime);
}

std::shared_ptr<LoopManager::Looper> LoopManager::RegLoop(std::string_view uid, Action action, LoopType type,
                                                          float loopTime) {
    const auto looper = std::make_shared<Looper>(std::string(uid), std::move(action), type, loopTime);
    LiveList<Looper>& loops = type == LoopType::Update ? m_UpdateLoops : m_FixedLoops;
    // Only the list of the same kind is searched, so one name can stand in both.
    if (!loops.Find(uid))
        loops.Add(looper);
    return looper;
}

std::shared_ptr<LoopManager::Looper> LoopManager::RegLoop(Action action, LoopType type, float loopTime) {
    return RegLoop(NewUid(), std::move(action), type, loopTime);
}

void LoopManager::UnregLoop(std::string_view uid) {
    if (!m_UpdateLoops.Remove(m_UpdateLoops.Find(uid).get()))
        m_FixedLoops.Remove(m_FixedLoops.Find(uid).get());
}

float LoopManager::StepOf(LoopType type) {
    // Not Time::deltaTime(): inside a fixed step that is the step's length, not the frame's.
    return type == LoopType::Update ? Time::unscaledDeltaTime() * Time::timeScale() : Time::fixedDeltaTime();
}

std::string LoopManager::NewUid() {
    std::string uid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    // Only the x places are drawn; the hyphens, the 4 and the 8 stay as they are.
    for (char& digit : uid) {
        if (digit == 'x')
            digit = "0123456789abcdef"[Service<UidRandom>().Range(0, 16)];
    }
    return uid;
}

void LoopManager::Pump(LiveList<Looper>& loops) {
    loops.Walk([&](Looper& looper) {
        // With a step of 0.02 and a lifetime of 0.05 the action runs at 0.02, 0.04 and 0.06, and
        // the next pump removes the looper.
        if (looper.isActive())
            Guarded(looper.uid(), [&] { looper.Loop(); });
        else
            loops.Remove(&looper);
    });
}

} // namespace QuilloTools
