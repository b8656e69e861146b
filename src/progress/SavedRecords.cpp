#include "progress/SavedRecords.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "progress/ItemManager.h"
#include "progress/MessageManager.h"
#include "progress/StageAchievementManager.h"
#include "progress/rules/TaskTable.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {
namespace {

using Field = SavedShapes::Field;
using Record = SavedShapes::Record;

Field NeededText() {
    return {"", true};
}

Field NeededInt() {
    return {0, true};
}

Field Count() {
    return {0, false, true};
}

/// A field as it was saved, without adding it to the record when it is missing.
Value SavedValue(IData& record, std::string_view key) {
    const Ref<IVariable>* variable = record.fields().Find(key);
    return variable && *variable ? (*variable)->result() : Value();
}

bool IsOneOf(const Value& value, std::initializer_list<std::string_view> texts) {
    const std::string* text = value.TryGet<std::string>();
    return text && std::ranges::find(texts, *text) != texts.end();
}

// Notices

bool IsAmount(const Value& type) {
    return IsOneOf(type, {MessageManager::exp, MessageManager::level, MessageManager::item});
}

bool IsAward(const Value& type) {
    return IsOneOf(type, {MessageManager::task, MessageManager::achievement, MessageManager::stageAchievement});
}

bool IsKnownNotice(const Value& type) {
    return IsAmount(type) || IsAward(type) ||
           IsOneOf(type, {MessageManager::unlockStage, MessageManager::unlockLevel, MessageManager::unlockRole,
                          MessageManager::unlockElfin, MessageManager::unlockLoading});
}

/// Every field that a reader takes from a notice, whatever its type, since a reader may look before it tells the types
/// apart, as the post panel does for "uid". The type decides which of them the notice can't do without.
SavedShapes::Fields NoticeFields(IData& notice) {
    const Value type = SavedValue(notice, "type");
    return {
        {"type", NeededText()},
        {"count", {0, IsAmount(type)}},
        {"uid", {"", IsAward(type)}},
    };
}

/// A task must be one that the game sets, and a per-stage achievement one that a victory awards; an achievement pays
/// what its table says.
bool IsAwardInTheGame(const std::string& type, const std::string& uid) {
    if (type == MessageManager::task)
        return FindTask(uid) != nullptr;
    if (type == MessageManager::stageAchievement)
        return StageAchievementManager::IsAchievement(uid);
    const std::optional<std::string> reward =
        ConfigManager::instance().GetConfigStringValue(type, "uid", "reward", uid);
    return reward && TryParseInt(*reward);
}

std::string ProblemOfNotice(IData& notice) {
    const Value type = SavedValue(notice, "type");
    if (!IsKnownNotice(type))
        return fmt::format("the game has no notice of the type \"{}\"", type.ToString());
    if (IsAmount(type) && notice.Get<int>("count") < 0)
        return "it takes away what it should give";
    if (IsAward(type) && !IsAwardInTheGame(type.ToString(), notice.Get<std::string>("uid")))
        return fmt::format("the game has no {} \"{}\"", type.ToString(), notice.Get<std::string>("uid"));
    return {};
}

// Items

/// An item names a row of the table of its type.
std::string ProblemOfItem(IData& item) {
    const Value type = SavedValue(item, "type");
    if (!IsOneOf(type, {ItemManager::character, ItemManager::elfin, ItemManager::loading}))
        return fmt::format("the game has no items of the type \"{}\"", type.ToString());
    const int index = item.Get<int>("index");
    if (index < 0 || index >= ConfigManager::instance().GetRowCount(type.ToString()))
        return fmt::format("the game has no {} {}", type.ToString(), index);
    return {};
}

Record ItemRecord() {
    return {[](IData&) {
                return SavedShapes::Fields{{"type", NeededText()}, {"index", NeededInt()}, {"count", Count()}};
            },
            ProblemOfItem};
}

// Songs and charts

std::string AlbumTable(int album) {
    return fmt::format("ALBUM{0}", album + 1);
}

/// The most songs that an album of the game has: an opened song is known by its row alone.
int MostSongs() {
    ConfigManager& configs = ConfigManager::instance();
    int most = 0;
    for (int album = 0; configs.HasTable(AlbumTable(album)); ++album)
        most = std::max(most, configs.GetRowCount(AlbumTable(album)));
    return most;
}

std::string ProblemOfOpenedSong(IData& stage) {
    const int index = stage.Get<int>("index");
    return index >= 0 && index < MostSongs() ? std::string() : fmt::format("the game has no song {}", index);
}

/// A chart is a song's uid, '_' and a difficulty: "0-3_2", the third song of the first album, hard.
bool IsChartInTheGame(std::string_view uid) {
    const std::size_t split = uid.rfind('_');
    const std::optional<int> album = TryParseInt(uid.substr(0, uid.find('-')));
    const std::string_view difficulty = uid.substr(split + 1);
    if (split == std::string_view::npos || !album || *album < 0 || difficulty.size() != 1 || difficulty < "1" ||
        difficulty > "3")
        return false;
    ConfigManager& configs = ConfigManager::instance();
    const std::string table = AlbumTable(*album);
    return configs.HasTable(table) && configs.GetConfigIndex(table, "uid", std::string(uid.substr(0, split))) >= 0;
}

// A list of values of another kind than the game keeps there gives way to its default as it is read, so only values
// of that kind are judged here.

std::string ProblemOfChartUid(const Value& uid) {
    const bool isInTheGame = !uid.Is<std::string>() || IsChartInTheGame(uid.Get<std::string>());
    return isInTheGame ? std::string() : fmt::format("the game has no chart \"{}\"", uid.ToString());
}

std::string ProblemOfBestScore(IData& best) {
    return ProblemOfChartUid(best.Get<Value>("uid"));
}

// Achievements

std::string ProblemOfAchievementUid(const Value& uid) {
    const bool isInTheGame =
        !uid.Is<std::string>() || ConfigManager::instance().GetConfigIndex("achievement", "uid", uid) >= 0;
    return isInTheGame ? std::string() : fmt::format("the game has no achievement \"{}\"", uid.ToString());
}

std::string ProblemOfStageAchievementUid(const Value& uid) {
    return !uid.Is<std::string>() || StageAchievementManager::IsAchievement(uid.Get<std::string>())
               ? std::string()
               : fmt::format("the game has no stage achievement \"{}\"", uid.ToString());
}

std::string ProblemOfAlbum(const Value& album) {
    const bool isInTheGame = !album.Is<int>() || ConfigManager::instance().HasTable(AlbumTable(album.Get<int>()));
    return isInTheGame ? std::string() : fmt::format("the game has no album {}", album.ToString());
}

/// Records of fixed fields.
Record Plain(SavedShapes::Fields fields) {
    return {[fields = std::move(fields)](IData&) { return fields; }};
}

} // namespace

void DescribeSavedRecords(SavedShapes& shapes) {
    shapes.records["Account/Messages"] = {NoticeFields, ProblemOfNotice};
    shapes.records["Account/Items"] = ItemRecord();
    shapes.records["Account/RewardItems"] = ItemRecord();
    shapes.records["Account/UnlockStages"] = {[](IData&) {
                                                  return SavedShapes::Fields{{"index", NeededInt()}, {"new", {false}}};
                                              },
                                              ProblemOfOpenedSong};
    shapes.elements["Account/UnlockAlbums"] = ProblemOfAlbum;
    // A failure is counted for any chart played, the tutorial's and an author's own too.
    shapes.records["Achievement/fail_count"] = Plain({{"uid", NeededText()}, {"count", Count()}});
    shapes.records["Achievement/highest"] = {[](IData&) {
                                                 return SavedShapes::Fields{{"uid", NeededText()},
                                                                            {"evaluate", Count()},
                                                                            {"score", Count()},
                                                                            {"combo", Count()},
                                                                            {"accuracy", {0.0f, false, true}},
                                                                            {"accuracyStr", {""}},
                                                                            {"clear", {0.0f, false, true}}};
                                             },
                                             ProblemOfBestScore};
    // Only a victory of a chart of the game's songs lists it.
    for (const char* charts : {"full_combo_music", "easy_pass", "hard_pass", "master_pass"})
        shapes.elements[fmt::format("Achievement/{}", charts)] = ProblemOfChartUid;
    shapes.elements["Achievement/achievements"] = ProblemOfAchievementUid;
    shapes.elements["StageAchievement/stage_achievements"] = ProblemOfStageAchievementUid;
    // Every number of the statistics is a count, and the volumes are per cent.
    shapes.isNeverBelowZero = [](std::string_view name, std::string_view key) {
        return name == "Achievement" || name == "StageAchievement" || (name == "Account" && key == "Exp") ||
               (name == "GameConfig" && key.ends_with("Volume"));
    };
    // A held task keeps its streak under its uid: the charts won, each with what it counted.
    shapes.addedKeys["Task"] = {{}, Plain({{"uid", NeededText()}, {"count", NeededInt()}}), [](std::string_view uid) {
                                    return FindTask(uid) != nullptr;
                                }};
    // A per-stage achievement that needs several victories counts them under its uid.
    shapes.addedKeys["StageAchievement"] = {0, std::nullopt, StageAchievementManager::IsAchievement};
}

} // namespace GameLogic
