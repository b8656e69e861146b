#pragma once

#include "engine/scene/Component.h"
#include "screens/localization/Option.h"
#include "screens/localization/Scheme.h"

namespace QuilloTools::GeneralLocalization {

class LocalizationSettings;

struct OptionPair {
    static void Describe(TypeBuilder<OptionPair>& type);

    Ref<OptionEntry> optionEntry;
    Ref<Option> option;
};

/// Follows one scheme while it is enabled, and puts the active option's value on its source's target.
/// docs/content/localization.md has the forms in which content writes it.
class Localization : public Component {
public:
    static void Describe(TypeBuilder<Localization>& type);

    Localization();

    /// By the entry's name; none when it has no value for that option.
    Ref<Option> GetOption(const Ref<OptionEntry>& entry) const;
    /// The entry for which it holds that very option; none when there is none.
    Ref<OptionEntry> FindEntry(const Option& option) const;
    void ApplySchemeOption(const Ref<SchemeEntry>& schemeEntry, const Ref<OptionEntry>& optionEntry);

    void ReadContent(const Reader& reader) override;

    Ref<SchemeEntry> selectedSchemeEntry;
    Ref<Source> source;
    /// Every option is of the kind that goes with the source.
    std::vector<OptionPair> optionPairs;
    Ref<OptionEntry> lastActiveOptionEntry;

protected:
    /// Gives the source its default target, if content named none.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ReadLabel(const Reader& reader);
    void ReadOptions(const Reader& reader);
    void AddOption(const std::string& name, const Reader& value);

    Handle<LocalizationSettings> m_Manager;
};

} // namespace QuilloTools::GeneralLocalization
