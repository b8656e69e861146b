/*
 * Holds the row of the song under the cursor and answers scene content about it. The row arrives
 * through OnItemSelectedChange; HasChart then looks that row up in the current album's config, and
 * both the "hasDifficulty" properties and SetDifficulty rest on its answer. The chosen difficulty
 * is kept in the player data rather than in this component.
 */
#include "screens/selection/PnlStageCarousel.h"

#include "battle/stage/StageBattleComponent.h"
#include "charts/file/iBMSCManager.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/AssetsUtils.h"
#include "foundation/utils/FileUtils.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

template <int Difficulty>
bool PnlStageCarousel::isDifficulty() const {
    return PlayerData::Get<int>("Account/SelectedDifficulty") == Difficulty;
}

void PnlStageCarousel::Describe(TypeBuilder<PnlStageCarousel>& type) {
    type.Property("currentSongIdx", &PnlStageCarousel::currentSongIdx);
    type.Property("isDifficulty1", &PnlStageCarousel::isDifficulty<1>);
    type.Property("isDifficulty2", &PnlStageCarousel::isDifficulty<2>);
    type.Property("isDifficulty3", &PnlStageCarousel::isDifficulty<3>);
    type.Property("hasDifficulty1", &PnlStageCarousel::hasDifficulty<1>);
    type.Property("hasDifficulty2", &PnlStageCarousel::hasDifficulty<2>);
    type.Property("hasDifficulty3", &PnlStageCarousel::hasDifficulty<3>);
    type.Method("SetDifficulty", &PnlStageCarousel::SetDifficulty);
    type.Method("OnItemSelectedChange", &PnlStageCarousel::OnItemSelectedChange);
    type.Method("ExistMap", &PnlStageCarousel::ExistMap);
}

void PnlStageCarousel::OnItemSelectedChange(int index) {
    // Stored before the events go out, so a listener that reads "currentSongIdx" or a chart test
    // already gets the new song.
    m_SelectedItemIndex = index;
    EventManager::instance().Invoke("UI/OnPnlStageSelected");
    EventManager::instance().Invoke("UI/OnStageChanged");
}

void PnlStageCarousel::SetDifficulty(std::string_view value) const {
    const int difficulty = ParseInt(value);
    // Only 1 to 3 are checked against the song: 3 is stored if its "difficulty3" cell is above 0,
    // while a number such as 0 is stored without a look at the charts.
    if (difficulty < 1 || difficulty > 3 || HasChart(difficulty))
        PlayerData::Set("Account/SelectedDifficulty", difficulty);
}

bool PnlStageCarousel::ExistMap(std::string_view bmsName) const {
    // The name is tested before it becomes part of a path, so a refused name gives false without a
    // disk lookup.
    return IsSafeFileName(bmsName) &&
           FileUtils::Exists(fmt::format("{}/map/{}.bms", AssetsUtils::streamingPathServer(), bmsName));
}

bool PnlStageCarousel::HasChart(int difficulty) const {
    const std::string album = StageBattleComponent::instance().GetAlbumName();
    const std::string column = fmt::format("difficulty{}", difficulty);
    return ConfigManager::instance().GetConfigIntValue(album, m_SelectedItemIndex, column) > 0;
}

} // namespace GameLogic
