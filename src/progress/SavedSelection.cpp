#include "progress/SavedSelection.h"

#include <functional>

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

/// Only an item that the player owns can be chosen in its picker, and so taken along.
bool IsChoosable(std::string_view type, int row) {
    return IsRowOf(type, row) && ItemManager::instance().IsOwned(type, row);
}

/// Every player has a courier from the start, and the first is the usual one.
int FirstOwnedCharacter() {
    for (int row = 0; IsRowOf(ItemManager::character, row); ++row) {
        if (ItemManager::instance().IsOwned(ItemManager::character, row))
            return row;
    }
    return 0;
}

void KeepOffered(std::string_view path, const std::function<bool(int)>& isOffered, int fallback) {
    const int saved = PlayerData::Get<int>(path);
    // A player who owns no courier at all keeps the first: there is none better to give.
    if (isOffered(saved) || saved == fallback)
        return;
    PlayerData::WarnMended("The saved \"{0}\" {1} is not one that the player can choose, so it is {2} instead", path,
                           saved, fallback);
    PlayerData::Set(path, fallback);
}

} // namespace

void KeepSelectionOffered() {
    KeepOffered(
        "Account/SelectedRoleIndex", [](int row) { return IsChoosable(ItemManager::character, row); },
        FirstOwnedCharacter());
    KeepOffered(
        "Account/SelectedElfinIndex", [](int row) { return row == NO_ELFIN || IsChoosable(ItemManager::elfin, row); },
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
}

} // namespace GameLogic
