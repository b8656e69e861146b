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

/// Records of fixed fields.
Record Plain(SavedShapes::Fields fields) {
    return {[fields = std::move(fields)](IData&) { return fields; }};
}

} // namespace

void DescribeSavedRecords(SavedShapes& shapes) {
    shapes.records["Account/Messages"] = {NoticeFields, ProblemOfNotice};
    shapes.records["Account/Items"] = ItemRecord();
    shapes.records["Account/RewardItems"] = ItemRecord();
    shapes.records["Account/UnlockStages"] = Plain({{"index", NeededInt()}, {"new", {false}}});
    shapes.records["Achievement/fail_count"] = Plain({{"uid", NeededText()}, {"count", Count()}});
    shapes.records["Achievement/highest"] = Plain({{"uid", NeededText()},
                                                   {"evaluate", Count()},
                                                   {"score", Count()},
                                                   {"combo", Count()},
                                                   {"accuracy", {0.0f, false, true}},
                                                   {"accuracyStr", {""}},
                                                   {"clear", {0.0f, false, true}}});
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
