/*
 * Opens songs and albums by adding them to lists in the player data, which Init binds, and leaves
 * out those already there.
 */
#include "progress/StageManager.h"

#include "foundation/data/DataManager.h"
#include "foundation/utils/LinqUtils.h"
#include "progress/Records.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {

void StageManager::Init() {
    m_UnlockStages = PlayerData::GetList("Account/UnlockStages");
    m_UnlockAlbums = PlayerData::GetList<int>("Account/UnlockAlbums");
}

void StageManager::UnlockStage(bool isNew) {
    ConfigManager& tables = ConfigManager::instance();
    const int level = PlayerData::Get<int>("Account/Level");
    // Goes over every row, not just those of the newest level, so a gain of several levels at once
    // opens all their songs.
    for (int row = 0; row < tables.GetRowCount("ALBUM1"); ++row) {
        if (tables.GetConfigIntValue("ALBUM1", row, "unlockLevel") <= level)
            UnlockStage(row, isNew);
    }
}

void StageManager::UnlockStage(int musicIndex, bool isNew) {
    // A song that is already open keeps its record, and so its "new" flag, whatever isNew says.
    if (!Records::Find(*m_UnlockStages, "index", musicIndex))
        m_UnlockStages->items.push_back(Datas::Data::Of({{"index", musicIndex}, {"new", isNew}}));
}

void StageManager::UnlockAlbum(int albumIndex) {
    if (!LinqUtils::Contains(m_UnlockAlbums->items, albumIndex))
        m_UnlockAlbums->items.push_back(albumIndex);
}

} // namespace GameLogic
