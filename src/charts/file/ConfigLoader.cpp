/*
 * Turns exported spreadsheets into arrays of records and passes documents to and from the
 * preferences. LoadAsJsonData fetches and parses an asset, then JsonFromExcelParse walks down to
 * the rows and pairs their cells with the header; GetJsonConfig joins the two for the first sheet.
 * The loader holds no state, and what can't be read comes out as null, so callers test for that.
 */
#include "charts/file/ConfigLoader.h"

#include <nlohmann/json.hpp>

#include "charts/GameGlobal.h"
#include "charts/notes/BaseConfigReader.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {
namespace {

/// Null for anything that is not there.
const Json& Member(const Json& json, std::string_view key) {
    // Static because it is returned by reference. `find` gives end for a value that is no object
    // too, so lookups can be nested and a gap at one level ends in null, not in an exception.
    static const Json missing;
    const auto found = json.find(key);
    return found == json.end() ? missing : *found;
}

Json ParseOrNull(std::string_view text, std::string_view source) {
    Json document;
    // Empty text stays null without a parse error in the log. A parse that throws never assigns
    // `document`, which leaves it null as well.
    if (!text.empty())
        Guarded("ConfigLoader", [&] { document = ParseJson(text, source); });
    return document;
}

Json RecordOf(const Json& cells, const Json& header) {
    Json record = Json::object();
    for (std::size_t column = 0; column < std::min(cells.size(), header.size()); ++column) {
        // A header cell holding the number 5 gives the key "5". If two columns share a name, the
        // later one with data wins.
        const Json& name = Member(header[column], "Data");
        if (cells[column].contains("Data"))
            record[name.is_string() ? name.get<std::string>() : name.dump()] = cells[column]["Data"];
    }
    return record;
}

Json ParseSheet(const Json& config, int sheet, std::optional<int> beginRow) {
    const Json& sheets = Member(Member(config, "Workbook"), "Worksheet");
    // With a begin row, `sheets` is itself the one sheet, so `sheet` picks nothing; without one it
    // has to be an array to index.
    if (sheet < 0 || static_cast<std::size_t>(sheet) >= sheets.size() || (!beginRow && !sheets.is_array())) {
        Log::Info("Config has no sheet");
        return {};
    }
    const Json& rows = Member(Member(beginRow ? sheets : sheets[sheet], "Table"), "Row");
    if (!rows.is_array() || rows.size() < 2 || !Member(rows[0], "Cell").is_array()) {
        Log::Info("Config sheet {} has no data.", sheet);
        return {};
    }

    Json records = Json::array();
    // Without a begin row, 2 becomes index 1, the first row below the header. A begin row of 1
    // becomes index 0 and files the header as a record too; lower values count as 1.
    for (std::size_t row = std::max(beginRow.value_or(2), 1) - 1; row < rows.size(); ++row) {
        const Json& cells = Member(rows[row], "Cell");
        if (!rows[row].contains("Cell"))
            Log::Info("Config at row {} has no data.", row);
        else if (cells.is_array() && !cells.empty())
            records.push_back(RecordOf(cells, rows[0]["Cell"]));
    }
    return records;
}

} // namespace

Ref<TextAsset> ConfigLoader::Load(std::string_view fileName, std::string_view path) const {
    const Ref<TextAsset> asset = Service<AssetStore>().Load<TextAsset>(fmt::format("{}{}.json", path, fileName));
    if (!asset)
        Log::Info("ZRULConfigLoader no such file {}{}", path, fileName);
    return asset;
}

Json ConfigLoader::LoadAsJsonData(std::string_view fileName, std::string_view path) const {
    const Ref<TextAsset> asset = Load(fileName, path);
    return asset ? ParseOrNull(asset->text, fileName) : Json();
}

Json ConfigLoader::JsonFromExcelParse(const Json& config, int sheet) const {
    return ParseSheet(config, sheet, std::nullopt);
}

Json ConfigLoader::JsonFromExcelParse(const Json& config, int beginRow, int sheet) const {
    return ParseSheet(config, sheet, beginRow);
}

Json ConfigLoader::LoadPrefs(std::string_view fileName) const {
    return ParseOrNull(LoadPrefsText(fileName), fileName);
}

std::string ConfigLoader::LoadPrefsText(std::string_view fileName) const {
    return ConfigManager::instance().GetString(fileName);
}

void ConfigLoader::SavePrefs(std::string_view fileName, const Json& data) const {
    SavePrefsText(fileName, data.dump());
}

void ConfigLoader::SavePrefsText(std::string_view fileName, std::string_view text) const {
    ConfigManager::instance().SaveString(fileName, text);
}

void ConfigLoader::ClearPrefs() const {
    ConfigManager::instance().ClearAllPrefs();
}

Json GetJsonConfig(const std::string& filename) {
    const ConfigLoader& loader = GameGlobal::gConfigLoader();
    const Json config = loader.LoadAsJsonData(filename);
    // Stopping at null here spares a second log message about a sheet that was never loaded.
    return config.is_null() ? Json() : loader.JsonFromExcelParse(config, 0);
}

} // namespace GameLogic
