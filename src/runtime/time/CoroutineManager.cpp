/*
 * Runs callbacks after a delay, a condition or a wait. The public methods build on three private
 * coroutines, which check `isCoroutineActive` for a freeze: `AfterSeconds` and `AfterFrames` on
 * every pass, `AfterWait` only before its wait begins.
 */
#include "runtime/time/CoroutineManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace QuilloTools {

void CoroutineManager::Init() {
    isCoroutineActive = true;
    gameObject().KeepAcrossScenes();
}

TaskHandle CoroutineManager::Delay(Callback callback, float seconds) {
    if (seconds > 0)
        return StartTask(AfterSeconds(std::move(callback), seconds));
    callback();
    return {};
}

TaskHandle CoroutineManager::Delay(Callback callback, int frames, bool isFixed) {
    if (frames > 0)
        return StartTask(AfterFrames(std::move(callback), frames, isFixed ? WaitFixedStep() : WaitEndOfFrame()));
    callback();
    return {};
}

TaskHandle CoroutineManager::Delay(Callback callback, Decimal seconds) {
    const Decimal step = 0.01_dec;
    // 0.024 s is 2.4 steps and rounds to 2. The test comes first because 0.009 s would otherwise
    // round up to 1 step instead of calling back at once.
    return Delay(std::move(callback), seconds < step ? 0 : (seconds / step).Round().ToInt(), true);
}

TaskHandle CoroutineManager::StartCoroutine(Callback callback, std::function<bool()> boolFunc) {
    return StartTask(AfterWait([boolFunc = std::move(boolFunc)] { return WaitUntil(boolFunc); }, std::move(callback)));
}

TaskHandle CoroutineManager::StartCoroutine(std::function<Wait()> callback) {
    return StartTask(AfterWait(std::move(callback), [] {}));
}

TaskHandle CoroutineManager::EndFrameAction(Callback callback) {
    return StartTask(AfterWait(WaitEndOfFrame, std::move(callback)));
}

Task CoroutineManager::AfterSeconds(Callback callback, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        // For 0.05 s at 0.02 s a frame, `elapsed` goes 0.02, 0.04, 0.06, so the callback follows
        // the third wait.
        if (isCoroutineActive)
            elapsed += Time::deltaTime();
        co_await WaitNextFrame();
    }
    callback();
}

Task CoroutineManager::AfterFrames(Callback callback, int frames, Wait frame) {
    for (int counted = 0; counted < frames;) {
        // A frozen pass waits without counting, so a delay of 2 frames still needs two passes with
        // the flag set.
        if (isCoroutineActive)
            ++counted;
        else
            co_await WaitNextFrame();
        co_await frame;
    }
    callback();
}

Task CoroutineManager::AfterWait(std::function<Wait()> makeWait, Callback callback) {
    while (!isCoroutineActive)
        co_await WaitNextFrame();
    // Made only once the tasks are active, so `makeWait` is not called during a freeze.
    const Wait wait = makeWait();
    co_await wait;
    callback();
}

} // namespace QuilloTools
