/*
 * Builds a rating dialog once and shows it on request. Rate fills the RateDialog service on its
 * first call and reuses it afterwards, whatever texts later calls bring. The first button opens
 * the store page, and the others carry an empty action.
 */
#include "runtime/ui/RateOurGame.h"

#include "engine/core/Numbers.h"
#include "engine/core/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "runtime/config/ConstanceManager.h"

namespace QuilloTools {

namespace {

/// Empty until the first call.
struct RateDialog : std::optional<Alert> {};

std::string Trimmed(std::string_view text) {
    return std::string(TrimBlanks(text));
}

} // namespace

std::string RateOurGame::GetVorlaineStoreUrl() {
    // A missing setting gives an empty string.
    return ConstanceManager::instance()["StoreUrl"].value_or("");
}

void RateOurGame::Rate(std::string_view rateUrl, std::string_view title, std::string_view message,
                       std::string_view rateButton, std::string_view postponeButton, std::string_view rejectButton,
                       bool force) {
    RateDialog& dialog = Service<RateDialog>();
    // Filled even when the device is offline and nothing is shown, so that call's texts are the
    // ones kept.
    if (!dialog) {
        // Copies the address into a string, because the action outlives this call and a view might
        // not.
        const auto openPage = [address = std::string(rateUrl)] { Service<Application>().OpenAddress(address); };
        dialog.emplace(Alert{Trimmed(title), Trimmed(message), {{Trimmed(rateButton), openPage}}});
        dialog->buttons.push_back({Trimmed(postponeButton), {}});
        if (!rejectButton.empty())
            dialog->buttons.push_back({Trimmed(rejectButton), {}});
    }
    if (force || Service<Device>().isOnline)
        Service<Application>().ShowAlert(*dialog);
}

} // namespace QuilloTools
