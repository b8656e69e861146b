/*
 * Reads a component's option values from content and applies the one that its scheme makes active.
 * Reading pairs option entries with values built by the source; enabling then registers the
 * component with LocalizationSettings, which calls back into ApplySchemeOption.
 */
#include "screens/localization/Localization.h"

#include "engine/core/TypeBuilder.h"
#include "screens/localization/LocalizationSettings.h"
#include "screens/localization/Phrase.h"
#include "screens/localization/Sources.h"

namespace QuilloTools::GeneralLocalization {

void OptionPair::Describe(TypeBuilder<OptionPair>& type) {
    type.Field("optionEntry", &OptionPair::optionEntry);
    type.Field("option", &OptionPair::option);
}

void Localization::Describe(TypeBuilder<Localization>& type) {
    type.Field("scheme", &Localization::selectedSchemeEntry);
    type.Field("source", &Localization::source);
    type.Field("optionPairs", &Localization::optionPairs);
}

Localization::Localization() : source(Make<ChildrenSource>()) {}

void Localization::ReadContent(const Reader& reader) {
    // The plain fields come first because "options" relies on the scheme and source they may set.
    // "text" can supply both as well, so it is read before "options".
    reader.ReadFields(type(), this, {"text", "options"});
    if (reader.Has("text"))
        ReadLabel(reader["text"]);
    if (reader.Has("options"))
        ReadOptions(reader["options"]);
}

void Localization::ReadLabel(const Reader& reader) {
    selectedSchemeEntry = SchemeNamed(std::string(LocalizationSettings::LANGUAGE));
    // An existing TextSource is kept with the target it may have; a source of another kind is
    // replaced, since the language texts need text options.
    if (!source.As<TextSource>())
        source = Make<TextSource>();
    for (const auto& [language, text] : Phrase::ByLanguage(reader))
        AddOption(language, text);
}

void Localization::ReadOptions(const Reader& reader) {
    if (!selectedSchemeEntry || !source)
        reader.Fail("options need a \"scheme\" and a \"source\"");
    for (const std::string& name : reader.keys())
        AddOption(name, reader[name]);
}

void Localization::AddOption(const std::string& name, const Reader& value) {
    optionPairs.push_back({OptionNamed(name), source->ReadOption(value)});
}

Ref<Option> Localization::GetOption(const Ref<OptionEntry>& entry) const {
    // Entries match by name, and the first match wins. If "text" and "options" both name the same
    // language, the value from "text" is therefore used.
    for (const OptionPair& pair : optionPairs) {
        if (entry && pair.optionEntry->name() == entry->name())
            return pair.option;
    }
    return nullptr;
}

Ref<OptionEntry> Localization::FindEntry(const Option& option) const {
    for (const OptionPair& pair : optionPairs) {
        // Compares addresses, so an equal value held by another option does not count.
        if (pair.option.get() == &option)
            return pair.optionEntry;
    }
    return nullptr;
}

void Localization::ApplySchemeOption(const Ref<SchemeEntry>& schemeEntry, const Ref<OptionEntry>& optionEntry) {
    if (!schemeEntry || !optionEntry || !selectedSchemeEntry)
        return;
    if (const Ref<Option> option = GetOption(optionEntry))
        option->Apply(*this);
    else
        Log::Info("No option {} found under scheme {}.", optionEntry->name(), schemeEntry->name());
}

void Localization::OnCreated() {
    if (source && !source->GetSourceTarget())
        source->Default(*this);
}

void Localization::OnEnabled() {
    m_Manager = &LocalizationSettings::instance();
    m_Manager->Register(this);
}

// lastActiveOptionEntry is left as it is, so enabling the component again applies an option only
// if the active one differs from it.
void Localization::OnDisabled() {
    if (m_Manager)
        m_Manager->UnRegister(this);
}

} // namespace QuilloTools::GeneralLocalization
