/*
 * Turns a content path into a list of strings for the actions that create objects. Folders are
 * looked up in the asset bundle catalogue, as full paths or as short names. Table columns come
 * from the rows of a text asset or from ConfigManager, with one string for each row in either
 * case.
 */
#include "behaviour/actions/EntryList.h"

#include <nlohmann/json.hpp>

#include "foundation/utils/JsonUtils.h"
#include "foundation/values/JsonElement.h"
#include "runtime/assets/AssetBundleConfigManager.h"
#include "runtime/config/ConfigManager.h"

namespace QuilloTools::Actions::EntryList {

std::vector<std::string> PathsInFolder(const std::string& folder) {
    constexpr std::string_view head = AssetBundleConfigManager::ABConfig::head;
    const AssetBundleConfigManager& catalogue = AssetBundleConfigManager::instance();
    // The catalogue is asked with the folder as given; the head is added only afterwards, and only
    // if it is not there yet.
    if (!catalogue.Contains(folder))
        return {};
    const std::string fullPath = folder.starts_with(head) ? folder : std::string(head) + folder;
    return catalogue.GetAssetPathsInFolder(fullPath).value_or(std::vector<std::string>());
}

std::vector<std::string> NamesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& path : PathsInFolder(folder))
        names.emplace_back(AssetBundleConfigManager::NameOf(path));
    return names;
}

// The comparison is case-sensitive, so "list.json" is a table and "list.JSON" is taken for a
// folder.
bool IsTablePath(std::string_view path) {
    return path.ends_with(".json") || path.ends_with(".xls") || path.ends_with(".xlsx");
}

std::vector<std::string> Column(const Handle<Object>& list, std::string_view path, const std::string& key) {
    std::vector<std::string> cells;
    if (const Handle<TextAsset> asset = list.As<TextAsset>()) {
        for (const Json& row : JsonUtils::ToArray(asset->text))
            cells.push_back(row.contains(key) ? JsonElement::ToValue(row[key]).ToString() : "");
        return cells;
    }
    ConfigManager& tables = ConfigManager::instance();
    const std::string_view table = AssetBundleConfigManager::NameOf(path);
    for (int row = 0, count = tables.GetRowCount(table); row < count; ++row)
        cells.push_back(tables.GetConfigStringValue(table, row, key).value_or(""));
    return cells;
}

} // namespace QuilloTools::Actions::EntryList
