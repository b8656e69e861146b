/*
 * Answers whether a named button is down, up or held by counting matching keys in the controller's
 * settings. InputManager asks its controller for a count by state, the shared overload picks the
 * query for that state, and the keyboard controller tests each mapped key against the input
 * service.
 */
#include "battle/controllers/Controller.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace GameLogic {

namespace {

// The member pointer `test` chooses between pressed, released and held, so the three queries share
// the lookup and the limit. The settings must have been loaded through Init by then.
int CountKeys(const StandloneCtrlConfig& config, std::string_view buttonName, bool (Input::*test)(Key) const) {
    const std::vector<Key>* keys = config.buttonKeyEnties().Find(buttonName);
    if (!keys) {
        Log::Error("No configuratable button name [{0}]", buttonName);
        return 0;
    }
    const auto count = std::ranges::count_if(*keys, [test](Key key) { return (Service<Input>().*test)(key); });
    // With a limit of 5, six held keys count as 5.
    return std::min(static_cast<int>(count), config.maxMultPressCount);
}

} // namespace

int IControlable::GetButtonCount(std::string_view buttonName, ButtonState buttonState) const {
    switch (buttonState) {
        case ButtonState::Down:
            return GetButtonDownCount(buttonName);
        case ButtonState::Up:
            return GetButtonUpCount(buttonName);
        case ButtonState::Stay:
            return GetButtonCount(buttonName);
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

int StandloneController::GetButtonDownCount(std::string_view buttonName) const {
    return CountKeys(*configs, buttonName, &Input::WasPressed);
}

int StandloneController::GetButtonUpCount(std::string_view buttonName) const {
    return CountKeys(*configs, buttonName, &Input::WasReleased);
}

int StandloneController::GetButtonCount(std::string_view buttonName) const {
    return CountKeys(*configs, buttonName, &Input::IsHeld);
}

void GameCore::InputManager::InitNewController(const std::string& fileName) const {
    if (!fileName.empty() && m_Controller)
        m_Controller->Init(fileName);
}

bool GameCore::InputManager::GetButton(std::string_view buttonName, ButtonState buttonState) const {
    return m_Controller && m_Controller->GetButtonCount(buttonName, buttonState) > 0;
}

} // namespace GameLogic
