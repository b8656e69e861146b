/*
 * Keeps the active option of each scheme and brings the registered components into line with it.
 * The ActiveOption overloads resolve names to entries and end in the one that stores the option,
 * serves the components and raises the signal. Registration uses the same
 * ActiveOptionToLocalization, so a component enabled late catches up by the same rules.
 */
#include "screens/localization/LocalizationSettings.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "screens/localization/Localization.h"
#include "screens/localization/Sources.h"

namespace QuilloTools::GeneralLocalization {

void LocalizationSettings::Describe(TypeBuilder<LocalizationSettings>& type) {
    type.Field("schemes", &LocalizationSettings::schemes);
}

void LocalizationSettings::ActiveOption(std::string_view schemeName, std::string_view optionName) {
    if (const Scheme* scheme = GetScheme(schemeName))
        ActiveOption(*scheme, optionName);
    else
        Log::Info("No Scheme {} defined.", schemeName);
}

void LocalizationSettings::ActiveOption(const Scheme& scheme, std::string_view optionName) {
    if (const GlobalOptionPair* pair = scheme.FindPair(optionName))
        ActiveOption(scheme.schemeEntry, pair->optionEntry);
    else
        Log::Info("There is no entry {} under scheme {}", optionName, scheme.schemeEntry->name());
}

void LocalizationSettings::ActiveOption(Ref<SchemeEntry> schemeEntry, Ref<OptionEntry> optionEntry) {
    Scheme* scheme = GetScheme(schemeEntry);
    if (!scheme)
        return;
    Log::Info("[Localization] Active Scheme [{}] , Option [{}].", schemeEntry->name(), optionEntry->name());
    // The components are served even if the option stays the same; this flag holds back only the
    // signal.
    const bool hasChanged = std::exchange(scheme->activeOption, optionEntry) != optionEntry;

    // Over a copy, since an option may switch components off. Those that it switches on have served themselves.
    for (const Handle<Localization>& localization : std::vector(glConfigs)) {
        // An option applied earlier in this loop may have unregistered the component, so the
        // current list is checked again. The active option is also read anew on each pass: if
        // applying one option activates another in this scheme, the remaining components get the
        // newer one.
        if (std::ranges::find(glConfigs, localization) != glConfigs.end())
            ActiveOptionToLocalization(localization, schemeEntry, scheme->activeOption);
    }
    if (hasChanged)
        onOptionChanged.RaiseGuarded("Changing an option", *scheme);
}

Scheme* LocalizationSettings::GetScheme(const Ref<SchemeEntry>& schemeEntry) {
    // Matches the entry object itself, whereas the overload below matches its name. Both return a
    // pointer into `schemes`, which is valid only until that vector reallocates or the element
    // moves.
    const auto found =
        std::ranges::find_if(schemes, [&](const Scheme& each) { return each.schemeEntry == schemeEntry; });
    return found == schemes.end() ? nullptr : &*found;
}

Scheme* LocalizationSettings::GetScheme(std::string_view schemeName) {
    const auto isNamed = [&](const Scheme& scheme) { return scheme.schemeEntry->name() == schemeName; };
    const auto found = std::ranges::find_if(schemes, isNamed);
    return found == schemes.end() ? nullptr : &*found;
}

Ref<OptionEntry> LocalizationSettings::GetActiveOption(const Ref<SchemeEntry>& schemeEntry) {
    const Scheme* scheme = GetScheme(schemeEntry);
    return scheme ? scheme->activeOption : nullptr;
}

std::string LocalizationSettings::GetActiveOption(std::string_view schemeName) {
    const Scheme* scheme = GetScheme(schemeName);
    return scheme && scheme->activeOption ? scheme->activeOption->name() : "";
}

void LocalizationSettings::Register(const Handle<Localization>& localization) {
    if (!localization)
        return;
    if (std::ranges::find(glConfigs, localization) != glConfigs.end()) {
        Log::Error("You can't registered a Lolization twice.");
        return;
    }
    // Joins the list before any option is applied. If its option disables the component,
    // UnRegister then finds it; added afterwards, it would stay listed while disabled.
    glConfigs.push_back(localization);
    for (const Scheme& scheme : schemes)
        ActiveOptionToLocalization(localization, scheme.schemeEntry, scheme.activeOption);
}

void LocalizationSettings::UnRegister(const Handle<Localization>& localization) {
    std::erase(glConfigs, localization);
}

void LocalizationSettings::ActiveOptionToLocalization(const Handle<Localization>& localization,
                                                      const Ref<SchemeEntry>& schemeEntry,
                                                      const Ref<OptionEntry>& optionEntry) {
    if (!localization || !localization->selectedSchemeEntry ||
        localization->selectedSchemeEntry->name() != schemeEntry->name())
        return;
    // Recorded before applying, so a component that is switched off and on by its own option does
    // not apply it a second time. Likewise, one that last applied "Japanese" and was disabled
    // while the language went to "English" and back does nothing when enabled again.
    if (std::exchange(localization->lastActiveOptionEntry, optionEntry) == optionEntry)
        return;
    localization->ApplySchemeOption(schemeEntry, optionEntry);

    // The scheme-wide option, such as a font, goes to text sources only. It follows the
    // component's own option, which may have replaced the action through which a TextJsonSource
    // finds its text.
    if (!localization->source.As<TextSource>() && !localization->source.As<TextJsonSource>())
        return;
    const Scheme* scheme = GetScheme(schemeEntry);
    const GlobalOptionPair* pair = scheme ? scheme->FindPair(optionEntry) : nullptr;
    if (pair && pair->globalOption)
        pair->globalOption->Apply(*localization);
}

} // namespace QuilloTools::GeneralLocalization
