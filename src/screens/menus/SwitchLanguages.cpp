/*
 * Cycles through the languages of the localisation scheme. OnCreated reads the options once and
 * finds the saved one among them; each click then advances the index, activates that language and
 * saves it.
 */
#include "screens/menus/SwitchLanguages.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "screens/localization/LocalizationSettings.h"

namespace GameLogic {

using GeneralLocalization::LocalizationSettings;

namespace {

constexpr std::string_view SAVED_LANGUAGE = "Account/Language";

} // namespace

void SwitchLanguages::Describe(TypeBuilder<SwitchLanguages>& type) {
    type.Field("btnSwitch", &SwitchLanguages::m_BtnSwitch);
    type.Field("langText", &SwitchLanguages::m_LangText);
}

void SwitchLanguages::OnCreated() {
    if (const auto* scheme = LocalizationSettings::instance().GetScheme(LocalizationSettings::LANGUAGE))
        m_Options = scheme->GetAllOptionsName();
    // A saved name that is not among the options gives index 0, as does an empty list.
    const auto saved = std::ranges::find(m_Options, PlayerData::Get<std::string>(SAVED_LANGUAGE));
    m_SelectedInd = saved == m_Options.end() ? 0 : static_cast<int>(saved - m_Options.begin());
    m_BtnSwitch->onClick.Add(this, [this] { OnClick(); });
}

void SwitchLanguages::OnClick() {
    // Without options the modulo below would divide by zero.
    if (m_Options.empty())
        return;
    // Wraps round: with three options, index 2 leads to 3 % 3 = 0.
    m_SelectedInd = (m_SelectedInd + 1) % static_cast<int>(m_Options.size());
    const std::string& language = m_Options[m_SelectedInd];
    LocalizationSettings::instance().ActiveOption(LocalizationSettings::LANGUAGE, language);
    Log::Info("{}", language);
    PlayerData::Set(SAVED_LANGUAGE, language);
    // Comes after Set, so that the new choice is part of what is saved.
    DataManager::instance().Save();
}

} // namespace GameLogic
