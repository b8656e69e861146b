/*
 * Passes a scheme entry and an option entry to LocalizationSettings when the action executes. If
 * the settings hold no scheme with that very entry, nothing is switched.
 */
#include "screens/localization/ActiveLocalizationOptoin.h"

#include "engine/core/TypeBuilder.h"
#include "screens/localization/LocalizationSettings.h"

namespace QuilloTools::Actions {

void ActiveLocalizationOptoin::Describe(TypeBuilder<ActiveLocalizationOptoin>& type) {
    type.Field("optionEntry", &ActiveLocalizationOptoin::optionEntry);
    type.Field("schemeEntry", &ActiveLocalizationOptoin::schemeEntry);
}

void ActiveLocalizationOptoin::Execute() {
    Log::Info("Click");
    GeneralLocalization::LocalizationSettings::instance().ActiveOption(schemeEntry, optionEntry);
}

} // namespace QuilloTools::Actions
