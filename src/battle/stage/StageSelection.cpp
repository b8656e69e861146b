// Which stage is played, by whom, and the names that follow from it.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "actors/character/GirlManager.h"
#include "actors/stage/GameSceneMainController.h"
#include "battle/BattleEvents.h"
#include "battle/BattleSeams.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "foundation/data/DataManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/config/SavedEntries.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {

namespace {

// Paths in the player data. `TutorialSetting` puts temporary values over the music, role and elfin
// entries; the album and the difficulty are left as the player chose them.
constexpr char ALBUM_INDEX[] = "Account/SelectedAlbumIndex";
constexpr char MUSIC_INDEX[] = "Account/SelectedMusicIndex";
constexpr char DIFFICULTY[] = "Account/SelectedDifficulty";
constexpr char ROLE_INDEX[] = "Account/SelectedRoleIndex";
constexpr char ELFIN_INDEX[] = "Account/SelectedElfinIndex";

/// Seconds into the tutorial at which the player's own selection comes back.
constexpr float TUTORIAL_RESTORE_DELAY = 1;

// Albums are counted from 0 and their tables from 1: album 0 is "ALBUM1".
std::string AlbumTable(int albumIndex) {
    return fmt::format("ALBUM{0}", albumIndex + 1);
}

/// Empty when the row has no such text.
std::string TextIn(const Json& row, const char* key) {
    const auto cell = row.find(key);
    return cell != row.end() && cell->is_string() ? cell->get<std::string>() : "";
}

// A missing cell gives an empty string, the same answer that `TextIn` gives.
std::string SelectedSongCell(const StageBattleComponent& stage, std::string_view key) {
    return ConfigManager::instance()
        .GetConfigStringValue(stage.GetAlbumName(), stage.GetMusicIndex(), key)
        .value_or("");
}

// Null when no picker is registered. The getters for the chart, the song and the scenery use that
// to choose between the chart's own header and the album table.
const IChartPicker* Picker() {
    return Service<BattleSeams>().chartPicker.get();
}

} // namespace

// The flag follows from the index, so code that changes the index by `SetMusicIndex` alone leaves
// `m_IsTutorial` as it was. In editor mode -1 does not count as the tutorial. The album is not
// touched.
void StageBattleComponent::InitById(int idx) {
    SetMusicIndex(idx);
    m_IsTutorial = idx == TUTORIAL && !GameSceneMainController::isEditorMode();
}

// Row and album come from two separate searches, but both keep the last match and so name the same
// song. Without a match both give 0, the first song of the first album.
void StageBattleComponent::InitByName(std::string_view name) {
    InitById(GetMusicIndexByName(name));
    PlayerData::Set(ALBUM_INDEX, GetAlbumIndexByName(name));
}

void StageBattleComponent::IndexByName(std::string_view name, const std::function<void(int, int)>& callback) const {
    ConfigManager& tables = ConfigManager::instance();
    // Stops at the first number without a table: if "ALBUM3" were missing, "ALBUM4" would not be
    // searched. A table that exists but yields no rows is skipped, and the search goes on.
    for (int album = 0; tables.HasTable(AlbumTable(album)); ++album) {
        const ConfigManager::Table songs = tables[AlbumTable(album)];
        for (int row = 0; songs && row < std::ssize(*songs); ++row) {
            if (TextIn((*songs)[row], "name") == name)
                callback(album, row);
        }
    }
}

int StageBattleComponent::GetMusicIndexByName(std::string_view name) const {
    int found = 0;
    // Later matches overwrite earlier ones. A name at row 4 of album 0 and at row 2 of album 1
    // gives 2 here and 1 from `GetAlbumIndexByName`.
    IndexByName(name, [&](int, int row) { found = row; });
    return found;
}

int StageBattleComponent::GetAlbumIndexByName(std::string_view name) const {
    int found = 0;
    IndexByName(name, [&](int album, int) { found = album; });
    return found;
}

int StageBattleComponent::GetMusicIndex() const {
    return PlayerData::Get<int>(MUSIC_INDEX);
}

void StageBattleComponent::SetMusicIndex(int id) {
    PlayerData::Set(MUSIC_INDEX, id);
}

int StageBattleComponent::GetAlbumIndex() const {
    return PlayerData::Get<int>(ALBUM_INDEX);
}

int StageBattleComponent::GetRoleIndex() const {
    return PlayerData::Get<int>(ROLE_INDEX);
}

int StageBattleComponent::GetElfinIndex() const {
    return PlayerData::Get<int>(ELFIN_INDEX);
}

int StageBattleComponent::GetDiffcult() const {
    // The tutorial has one chart, so the stored difficulty is passed over while it is selected.
    return GetMusicIndex() == TUTORIAL ? 1 : PlayerData::Get<int>(DIFFICULTY);
}

std::string StageBattleComponent::GetDiffcultStr() const {
    constexpr const char* words[] = {"easy", "hard", "master"};
    const int difficulty = GetDiffcult();
    // Difficulties start at 1 and the array at 0, so 2 gives "hard". A stored value outside 1 to 3
    // gives an empty string instead of reading past the array.
    return difficulty >= 1 && difficulty <= std::ssize(words) ? words[difficulty - 1] : "";
}

void StageBattleComponent::SetDifficulty(int value) {
    PlayerData::Set(DIFFICULTY, value);
}

std::string StageBattleComponent::GetAlbumName() const {
    return AlbumTable(GetAlbumIndex());
}

std::string StageBattleComponent::GetNoteJsonName() const {
    const int row = GetMusicIndex();
    // Tested before the picker and the table, because -1 is not a row. `GetMusic` and
    // `GetSceneName` keep the same order, so the three names belong to one stage.
    if (row == TUTORIAL)
        return "tutorial_map1";
    if (Picker())
        return Picker()->ChartHeader("NAME");

    // A translation has no say in which chart is played.
    const ConfigManager::Table songs = ConfigManager::instance().GetJson(GetAlbumName(), false);
    if (!songs || row < 0 || row >= std::ssize(*songs))
        return "";
    // The difficulty is part of the name: a cell "forest_map" at difficulty 2 gives "forest_map2".
    return fmt::format("{0}{1}", TextIn((*songs)[row], "noteJson"), GetDiffcult());
}

std::string StageBattleComponent::GetMusic() const {
    if (GetMusicIndex() == TUTORIAL)
        return "tutorial_music";
    // The header holds a file path, and its folder and extension are dropped: "music/song.ogg"
    // becomes "song".
    if (Picker())
        return std::filesystem::path(Picker()->ChartHeader("WAV10")).stem().string();
    return SelectedSongCell(*this, "music");
}

std::string StageBattleComponent::GetSceneName() const {
    if (GetMusicIndex() == TUTORIAL)
        return "scene_05";
    return Picker() ? Picker()->ChartHeader("GENRE") : SelectedSongCell(*this, "scene");
}

// The restore has two stages, first waiting for `isInGame` and then for the delay.
// `m_PendingRestore` holds whichever is under way, so a single `Stop` cancels it at either point.
void StageBattleComponent::TutorialSetting() {
    DataManager& data = DataManager::instance();
    data.SetTemporary(MUSIC_INDEX, TUTORIAL);
    data.SetTemporary(ROLE_INDEX, 0);
    data.SetTemporary(ELFIN_INDEX, -1);

    // By the time that the battle runs, the stage and the skills have been chosen.
    const auto restoreSoon = [] {
        const auto restore = [] { instance().RestoreSelection(); };
        instance().m_PendingRestore = CoroutineManager::instance().Delay(restore, TUTORIAL_RESTORE_DELAY);
    };
    // A restore left over from an earlier call would otherwise take the new temporary values away
    // too soon.
    m_PendingRestore.Stop();
    m_PendingRestore = CoroutineManager::instance().StartCoroutine(restoreSoon, [] { return instance().isInGame; });
}

void StageBattleComponent::RestoreSelection() {
    // `LeaveFor` may come here before the delay is over. Stopping the wait keeps it from firing in
    // a later battle and undoing that one's temporary selection.
    m_PendingRestore.Stop();
    DataManager::instance().RestoreTemporaries();
}

bool StageBattleComponent::IsAutoPlay() const {
    return BattleProperty::instance().isAutoPlay;
}

void StageBattleComponent::SetAutoPlay(bool val) {
    // A long press may be under way at the moment of the switch. Its effects are ended and the
    // runner is brought down before the other mode takes over.
    if (isInGame) {
        BattleEnemyManager::instance().StopLongPressEffects();
        GirlManager::instance().Land();
    }
    const std::string text = Value(val).ToString();
    ConfigManager::instance().SaveString(SavedEntries::isAutoPlay, text);
    // The saved entry keeps the choice, while this field is what `IsAutoPlay` reads. It is set
    // before the announcement so that listeners find the new value.
    BattleProperty::instance().isAutoPlay = val;
    Announce("Battle/OnSetAutoPlay");
    Log::Info("Set auto play : {}", text);
}

} // namespace GameLogic
