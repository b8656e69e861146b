#include "progress/SavedSelection.h"

#include <functional>

#include "engine/core/Log.h"
#include "foundation/data/DataManager.h"
#include "progress/ItemManager.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {
namespace {

constexpr int NO_ELFIN = -1;
constexpr int EASY = 1;
constexpr int MASTER = 3;

bool IsRowOf(std::string_view table, int row) {
    return row >= 0 && row < ConfigManager::instance().GetRowCount(table);
}

std::string AlbumTable(int albumIndex) {
    return fmt::format("ALBUM{0}", albumIndex + 1);
}

/// Every player has a courier from the start, and the first is the usual one.
int FirstOwnedCharacter() {
    for (int row = 0; IsRowOf(ItemManager::character, row); ++row) {
        const Ref<IData> item = ItemManager::instance().Find(ItemManager::character, row);
        if (item && item->Get<bool>("isUnlock"))
            return row;
    }
    return 0;
}

void KeepOffered(std::string_view path, const std::function<bool(int)>& isOffered, int fallback) {
    const int saved = PlayerData::Get<int>(path);
    if (isOffered(saved))
        return;
    Log::Warning("The saved \"{0}\" {1} is not in the game, so it is {2} instead", path, saved, fallback);
    PlayerData::Set(path, fallback);
}

} // namespace

void KeepSelectionOffered() {
    KeepOffered(
        "Account/SelectedRoleIndex", [](int row) { return IsRowOf(ItemManager::character, row); },
        FirstOwnedCharacter());
    KeepOffered(
        "Account/SelectedElfinIndex", [](int row) { return row == NO_ELFIN || IsRowOf(ItemManager::elfin, row); },
        NO_ELFIN);
    KeepOffered(
        "Account/SelectedAlbumIndex",
        [](int album) { return album >= 0 && ConfigManager::instance().HasTable(AlbumTable(album)); }, 0);
    // The album is one that exists by now.
    const std::string songs = AlbumTable(PlayerData::Get<int>("Account/SelectedAlbumIndex"));
    KeepOffered(
        "Account/SelectedMusicIndex", [&](int row) { return IsRowOf(songs, row); }, 0);
    KeepOffered(
        "Account/SelectedDifficulty", [](int difficulty) { return difficulty >= EASY && difficulty <= MASTER; }, EASY);
    KeepOffered(
        "Account/Exp", [](int exp) { return exp >= 0; }, 0);
}

} // namespace GameLogic
