#pragma once

#include "behaviour/Action.h"
#include "screens/localization/Scheme.h"

namespace QuilloTools::Actions {

/// Activates an option of a scheme, without saving it.
class ActiveLocalizationOptoin : public Action {
public:
    static void Describe(TypeBuilder<ActiveLocalizationOptoin>& type);

    void Execute() override;

    Ref<GeneralLocalization::OptionEntry> optionEntry;
    Ref<GeneralLocalization::SchemeEntry> schemeEntry;
};

} // namespace QuilloTools::Actions
