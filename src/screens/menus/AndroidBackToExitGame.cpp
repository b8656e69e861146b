/*
 * Shows a quit dialog when "Cancel" is pressed or `Ask` is called, and quits the application only
 * on the yes button. The texts are looked up at each call.
 */
#include "screens/menus/AndroidBackToExitGame.h"

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {

namespace {

// A missing tip becomes an empty text, so the dialog still opens.
std::string Tip(std::string_view key) {
    return ConfigManager::instance().GetConfigStringValue("tip", 0, key).value_or("");
}

} // namespace

void AndroidBackToExitGame::Describe(TypeBuilder<AndroidBackToExitGame>& type) {
    type.Method("Ask", &AndroidBackToExitGame::Ask);
}

void AndroidBackToExitGame::Ask() {
    // Captures nothing, so it doesn't depend on this component still existing when the button is
    // pressed.
    const auto quit = [] { Service<Application>().Quit(); };
    Service<Application>().ShowAlert(
        {Tip("exitTitle"), Tip("exitMessage"), {{Tip("exitYes"), quit}, {Tip("exitNo"), {}}}});
}

void AndroidBackToExitGame::Update() {
    if (Service<Input>().WasButtonPressed("Cancel"))
        Ask();
}

} // namespace GameLogic
