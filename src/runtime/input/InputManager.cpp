/*
 * Turns the raw touch list into gesture signals. The constructor registers a callback with
 * `LoopManager` that raises `touches` while the list isn't empty; `Classify`, the first listener
 * of that signal, picks at most one gesture through `GestureOf` and raises it. `Destroy` clears
 * the signals and unregisters the loops.
 */
#include "runtime/input/InputManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "runtime/time/LoopManager.h"

namespace QuilloTools::Managers {

namespace {

/// Negative on the left half.
float FromMiddle(const Touch& touch) {
    return touch.position.x - Service<Screen>().size().x / 2;
}

} // namespace

InputManager::InputManager() {
    LoopManager::instance().RegLoop(LoopManager::touches, [](float) {
        if (const std::vector<Touch>& current = Service<Input>().touches(); !current.empty())
            instance().touches.Raise(current);
    });
    touches.Add([this](const std::vector<Touch>& current) { Classify(current); });
}

void InputManager::Destroy() {
    touches.Clear();
    keys.Clear();
    for (Signal<>* gesture :
         {&onLeftBegan, &onLeftStay, &onLeftEnded, &onLeftSlipUp, &onLeftSlipDown, &onRightBegan, &onRightStay,
          &onRightEnded, &onRightSlipUp, &onRightSlipDown, &onDoubleBegan, &onDoubleStay, &onDoubleEnded})
        gesture->Clear();
    LoopManager::instance().UnregLoop(LoopManager::touches);
    LoopManager::instance().UnregLoop(LoopManager::keys);
}

void InputManager::Classify(const std::vector<Touch>& current) const {
    const Handle<EventSystem> events = EventSystem::current();
    // An empty list must not get this far, as the code below would read `current[0]`; the
    // constructor's callback filters it out.
    if (!events || events->IsPointerOverObject() || current.size() > 2)
        return;
    if (const Signal<>* gesture = current.size() == 1 ? GestureOf(current[0]) : GestureOf(current[0], current[1]))
        gesture->Raise();
}

const Signal<>* InputManager::GestureOf(const Touch& touch) const {
    // The exact middle belongs to the left: on a screen 1920 wide, x = 960 gives 0.
    const bool isLeft = FromMiddle(touch) <= 0;
    switch (touch.phase) {
        case TouchPhase::Began:
            return isLeft ? &onLeftBegan : &onRightBegan;
        case TouchPhase::Stationary:
            return isLeft ? &onLeftStay : &onRightStay;
        case TouchPhase::Moved:
            // Only the vertical part counts, so a purely horizontal move, with y at 0, raises a
            // slip down.
            if (touch.deltaPosition.y > 0)
                return isLeft ? &onLeftSlipUp : &onRightSlipUp;
            return isLeft ? &onLeftSlipDown : &onRightSlipDown;
        case TouchPhase::Ended:
            return isLeft ? &onLeftEnded : &onRightEnded;
        default:
            return nullptr;
    }
}

const Signal<>* InputManager::GestureOf(const Touch& first, const Touch& second) const {
    // Negative only for touches on opposite halves: at 1920 wide, x = 100 and x = 1800 give -860 *
    // 840. A touch exactly in the middle gives 0 and no gesture.
    if (FromMiddle(first) * FromMiddle(second) >= 0)
        return nullptr;
    using enum TouchPhase;
    const auto count = [&](TouchPhase phase) { return (first.phase == phase) + (second.phase == phase); };
    // One new finger beside a resting one is enough. Two resting fingers fail the first test and
    // reach the stay case; Began with Moved matches nothing.
    if (count(Began) > 0 && count(Began) + count(Stationary) == 2)
        return &onDoubleBegan;
    if (count(Stationary) + count(Moved) == 2)
        return &onDoubleStay;
    return count(Ended) == 2 ? &onDoubleEnded : nullptr;
}

} // namespace QuilloTools::Managers
