#pragma once

#include <string>
#include <string_view>

#include "foundation/Framework.h"

namespace QuilloTools {

/// Asks the player for a review, in the platform's own dialog.
class RateOurGame {
public:
    static std::string GetVorlaineStoreUrl();

    /// The first call's address and texts serve for the whole run; an empty `rejectButton` gives no such button.
    /// Unless `force` is set the dialog appears only when the device is online.
    static void Rate(std::string_view rateUrl, std::string_view title, std::string_view message,
                     std::string_view rateButton, std::string_view postponeButton, std::string_view rejectButton,
                     bool force);
};

} // namespace QuilloTools
