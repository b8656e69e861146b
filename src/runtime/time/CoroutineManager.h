#pragma once

#include "engine/core/Decimal.h"
#include "foundation/SingletonMonoBehaviour.h"

namespace QuilloTools {

/// Delayed tasks that hold still together while the battle is paused. They outlive scenes, so a callback captures
/// handles. Stop one through its handle; `StartTask` hosts a coroutine of the caller's own, which is never frozen.
class CoroutineManager : public SingletonMonoBehaviour<CoroutineManager> {
public:
    using Callback = std::function<void()>;

    // With no time to wait, each `Delay` calls back at once and gives an empty handle.

    /// In scaled frame time.
    TaskHandle Delay(Callback callback, float seconds);
    /// Counts fixed steps or, if not `isFixed`, ends of frames.
    TaskHandle Delay(Callback callback, int frames, bool isFixed);
    /// One fixed step for every 0.01 s, halves to even; less than 0.01 s is no time.
    TaskHandle Delay(Callback callback, Decimal seconds);

    /// Calls back in the first frame in which the condition holds.
    TaskHandle StartCoroutine(Callback callback, std::function<bool()> boolFunc);
    /// Calls the function once the tasks are not frozen, and ends with the wait that it gives.
    TaskHandle StartCoroutine(std::function<Wait()> callback);
    TaskHandle EndFrameAction(Callback callback);

    /// False freezes the tasks: delays stop counting, and the others don't begin their wait.
    bool isCoroutineActive = true;

protected:
    void Init() override;

private:
    Task AfterSeconds(Callback callback, float seconds);
    Task AfterFrames(Callback callback, int frames, Wait frame);
    Task AfterWait(std::function<Wait()> makeWait, Callback callback);
};

} // namespace QuilloTools
