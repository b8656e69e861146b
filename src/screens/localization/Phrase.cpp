/*
 * Keeps one text for each option of the LANGUAGE scheme and gives the one for the active option.
 * Reading pairs the texts with the languages, and each call to `result` looks up the active option
 * afresh, so a change of language shows at the next call.
 */
#include "screens/localization/Phrase.h"

#include <fmt/format.h>

#include "engine/core/TypeBuilder.h"
#include "screens/localization/LocalizationSettings.h"

namespace QuilloTools::GeneralLocalization {

void Phrase::Describe(TypeBuilder<Phrase>& type) {
    type.Field("text", &Phrase::m_Texts);
}

// With languages A and B, the list ["x", "y"] gives (A, x) and (B, y), while the single text "x"
// gives (A, x) and (B, x). Without a scheme there are no pairs.
std::vector<std::pair<std::string, Reader>> Phrase::ByLanguage(const Reader& texts) {
    const Scheme* scheme = LocalizationSettings::instance().GetScheme(LocalizationSettings::LANGUAGE);
    const std::vector<std::string> languages = scheme ? scheme->GetAllOptionsName() : std::vector<std::string>();
    if (!texts.isText() && texts.size() != languages.size())
        texts.Fail(fmt::format("expected one text, or one for each of {}", fmt::join(languages, ", ")));

    std::vector<std::pair<std::string, Reader>> pairs;
    for (std::size_t i = 0; i < languages.size(); ++i)
        pairs.emplace_back(languages[i], texts.isText() ? texts : texts[i]);
    return pairs;
}

void Phrase::ReadContent(const Reader& reader) {
    reader.AllowOnly({"kind", "text"});
    for (const auto& [language, text] : ByLanguage(reader["text"]))
        m_Texts[language] = text.AsText();
}

Value Phrase::result() {
    return m_Texts[LocalizationSettings::instance().GetActiveOption(LocalizationSettings::LANGUAGE)];
}

} // namespace QuilloTools::GeneralLocalization
