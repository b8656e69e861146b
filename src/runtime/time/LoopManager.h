#pragma once

#include <functional>
#include <limits>
#include <string>

#include "foundation/Singleton.h"
#include "runtime/time/LiveList.h"

namespace QuilloTools {

/// Recurring work by name, pumped by the main manager. Scene changes leave it alone: an owner removes its own loops.
class LoopManager : public Singleton<LoopManager> {
public:
    enum class LoopType { Update, FixedUpdate };

    /// Receives the run time: the number of calls so far times the loop's step. That is a rhythm, not real time.
    using Action = std::function<void(float runTime)>;

    class Looper {
    public:
        static constexpr float infinite = std::numeric_limits<float>::max();

        /// The step is the frame's or the fixed step's length now, and is never read again.
        Looper(std::string uid, Action action, LoopType type, float loopTime);

        const std::string& uid() const { return m_Uid; }
        LoopType type() const { return m_Type; }
        /// The last call is the first whose run time exceeds the lifetime.
        bool isActive() const { return m_LoopTime >= m_RunTime; }

        void Loop();

        /// A paused loop neither advances nor expires.
        bool isPause = false;

    private:
        std::string m_Uid;
        LoopType m_Type;
        Action m_Action;
        float m_LoopTime;
        float m_RunTime = 0;
        float m_DeltaTime;
    };

    static constexpr std::string_view touches = "Touches";
    static constexpr std::string_view keys = "Keys";
    static constexpr std::string_view showFps = "ShowFps";
    static constexpr std::string_view updateTimers = "UpdateTimers";
    static constexpr std::string_view fixedTimer = "FixedTimers";

    /// When a loop of this kind already has the name, that one stays and the looper returned is never pumped.
    std::shared_ptr<Looper> RegLoop(std::string_view uid, Action action, LoopType type = LoopType::FixedUpdate,
                                    float loopTime = Looper::infinite);
    /// Under a fresh name: keep the looper's `uid()` to remove it.
    std::shared_ptr<Looper> RegLoop(Action action, LoopType type = LoopType::FixedUpdate,
                                    float loopTime = Looper::infinite);
    /// Removes the per-frame loop of that name or, only when there is none, the fixed-step one.
    void UnregLoop(std::string_view uid);

    /// A callback that throws is logged, and the pump goes on.
    void LoopUpdate() { Pump(m_UpdateLoops); }
    void LoopFixedUpdate() { Pump(m_FixedLoops); }

    /// The present length of a frame or of a fixed step, in seconds.
    static float StepOf(LoopType type);
    /// A random GUID in its hyphenated lower-case form.
    static std::string NewUid();

private:
    static void Pump(LiveList<Looper>& loops);

    LiveList<Looper> m_UpdateLoops;
    LiveList<Looper> m_FixedLoops;
};

} // namespace QuilloTools
