#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Touch.h"
#include "foundation/Singleton.h"

namespace QuilloTools::Managers {

/// Sorts touches into gestures on the two halves of the screen, once a fixed step. Touches on the UI are left out.
/// The battle does not use it: it samples touches itself.
class InputManager : public Singleton<InputManager> {
public:
    struct KeyAction {
        enum class KeyState { Up, Down, Stay };

        std::string code;
        KeyState state = KeyState::Up;
    };

    InputManager();

    /// Raised while there is any touch.
    Signal<const std::vector<Touch>&> touches;
    Signal<const KeyAction&> keys;

    // One finger.
    Signal<> onLeftBegan, onLeftStay, onLeftEnded, onLeftSlipUp, onLeftSlipDown;
    Signal<> onRightBegan, onRightStay, onRightEnded, onRightSlipUp, onRightSlipDown;
    // One finger on each half.
    Signal<> onDoubleBegan, onDoubleStay, onDoubleEnded;

protected:
    void Destroy() override;

private:
    void Classify(const std::vector<Touch>& current) const;
    /// Null when the touches make no gesture.
    const Signal<>* GestureOf(const Touch& touch) const;
    const Signal<>* GestureOf(const Touch& first, const Touch& second) const;
};

} // namespace QuilloTools::Managers
