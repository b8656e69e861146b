/*
 * Carries what the game asks of its platform to the script, and the script's replies back. Alerts
 * and opened addresses are reported from event handlers whenever they occur, while `answer`,
 * `focus` and `shot` act at once and run no frames here. The handlers hold the driver and the host
 * by reference, so both must live as long as the events can fire.
 */
#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "driver/commands/Commands.h"
#include "engine/core/Service.h"
#include "engine/platform/Application.h"

namespace Drive {
namespace {

void ReportAlert(Driver& driver, const Alert& alert) {
    Json labels = Json::array();
    for (const Alert::Button& button : alert.buttons)
        labels.push_back(button.label);
    driver.Report({{"alert", alert.title}, {"message", alert.message}, {"buttons", labels}});
}

void AnswerAlert(Arguments& arguments) {
    const Alert* alert = Service<Application>().openAlert();
    if (!alert)
        throw CommandError("no alert is open");
    // The label must match exactly, and the first of two equal ones wins. The answer goes out as
    // an index: "No" among "Yes" and "No" is 1.
    const auto button = std::ranges::find(alert->buttons, arguments.TakeWord(), &Alert::Button::label);
    if (button == alert->buttons.end())
        throw CommandError("the alert has no such button");
    Service<Application>().AnswerAlert(static_cast<int>(button - alert->buttons.begin()));
}

} // namespace

void AddPlatformCommands(Driver& driver) {
    HeadlessHost& host = driver.host();
    Service<Application>().onAlertShown.Add([&](const Alert& alert) { ReportAlert(driver, alert); });
    host.onAddressOpened.Add([&](const std::string& address) { driver.Report({{"address", address}}); });

    driver.Add("shot", [&](Arguments& arguments) { host.SaveShot(arguments.TakeWord()); });
    driver.Add("focus lost", [](Arguments&) { Service<Application>().setFocus(false); });
    driver.Add("focus gained", [](Arguments&) { Service<Application>().setFocus(true); });
    driver.Add("answer", AnswerAlert);
    driver.Add("until quit", [&](Arguments&) { driver.RunUntil([] { return Service<Application>().isQuitting(); }); });
}

} // namespace Drive
