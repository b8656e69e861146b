#pragma once

#include "engine/core/Signal.h"
#include "foundation/SingletonScriptableObject.h"
#include "screens/localization/Scheme.h"

namespace QuilloTools::GeneralLocalization {

class Localization;

/// The schemes ("Language", "Region", "Platform", "Quality", "Resolution") with the active option of each, and the
/// components that follow them. An activation is not saved.
///
///     LocalizationSettings::instance().ActiveOption("Language", "Japanese");
class LocalizationSettings : public SingletonScriptableObject<LocalizationSettings> {
public:
    static constexpr std::string_view LANGUAGE = "Language";

    static void Describe(TypeBuilder<LocalizationSettings>& type);

    /// Switches every enabled component that follows the scheme. An unknown name is logged and changes nothing.
    void ActiveOption(std::string_view schemeName, std::string_view optionName);
    void ActiveOption(const Scheme& scheme, std::string_view optionName);
    void ActiveOption(Ref<SchemeEntry> schemeEntry, Ref<OptionEntry> optionEntry);

    /// Null when there is none.
    Scheme* GetScheme(const Ref<SchemeEntry>& schemeEntry);
    Scheme* GetScheme(std::string_view schemeName);

    Ref<OptionEntry> GetActiveOption(const Ref<SchemeEntry>& schemeEntry);
    /// The option's name; empty when there is no such scheme or no active option.
    std::string GetActiveOption(std::string_view schemeName);

    /// A component that registers takes its scheme's active option at once.
    void Register(const Handle<Localization>& localization);
    void UnRegister(const Handle<Localization>& localization);
    /// Does nothing when the component follows another scheme, or applied this option last.
    void ActiveOptionToLocalization(const Handle<Localization>& localization, const Ref<SchemeEntry>& schemeEntry,
                                    const Ref<OptionEntry>& optionEntry);

    /// Raised after the components were switched, when a scheme's option has really changed.
    Signal<const Scheme&> onOptionChanged;

    std::vector<Scheme> schemes;
    /// The enabled components, in the order in which they registered.
    std::vector<Handle<Localization>> glConfigs;
};

} // namespace QuilloTools::GeneralLocalization
