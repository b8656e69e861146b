// The debug commands that wipe or fill the player's progress.

#include "battle/BattleSeams.h"
#include "battle/stage/StageBattleComponent.h"
#include "foundation/data/Data.h"
#include "foundation/data/DataManager.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {

namespace {

/// Unlocks each song of the first album, with an "a" on hard, which opens its master chart.
void UnlockSongs() {
    ConfigManager& tables = ConfigManager::instance();
    for (int row = 0; row < tables.GetRowCount("ALBUM1"); ++row) {
        Service<BattleSeams>().progress.unlockStage(row);
        const std::string uid = fmt::format("{0}_2", tables.GetConfigStringValue("ALBUM1", row, "uid").value_or(""));
        PlayerData::GetList("Achievement/highest")->items.push_back(Datas::Data::Of({{"uid", uid}, {"evaluate", 3}}));
    }
}

void GrantItems(std::string_view type, int firstRow) {
    ConfigManager& tables = ConfigManager::instance();
    for (int row = firstRow; row < tables.GetRowCount(type); ++row)
        Service<BattleSeams>().progress.addItem(type, row, tables.GetConfigIntValue(type, row, "chipAmount"));
}

} // namespace

void StageBattleComponent::ResetUserData() {
    const BattleSeams::Progress& progress = Service<BattleSeams>().progress;
    progress.dropManagers();
    DataManager::instance().Reset();
    progress.rebindManagers();
}

void StageBattleComponent::UnlockAll() {
    ResetUserData();
    UnlockSongs();
    // Every player starts with the first character and the first loading picture.
    GrantItems("character", 1);
    GrantItems("elfin", 0);
    GrantItems("loading", 1);
    DataManager::instance().Save();
}

} // namespace GameLogic
