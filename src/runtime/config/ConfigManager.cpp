/*
 * Serves two kinds of data: read-only tables from JSON assets, and saved entries in the
 * preferences. Tables are parsed once and cached by name; lookups by row or by matching cell go
 * through `GetJson`, which prefers a translated variant where that is asked for. Saved entries are
 * text, and `SaveObject` and `GetObject` convert them to and from typed values. Damaged content is
 * reported and yields a default or nothing instead of an exception.
 */
#include "runtime/config/ConfigManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Preferences.h"
#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "foundation/utils/JsonUtils.h"
#include "foundation/values/JsonElement.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/assets/AssetBundleConfigManager.h"
#include "runtime/assets/AssetBundleManager.h"

namespace QuilloTools {

namespace {

// Null when the text is no valid JSON or no array. The table is assigned last, so an exception
// before that leaves it empty.
ConfigManager::Table ParseTable(std::string_view text, std::string_view name) {
    ConfigManager::Table table;
    Guarded("Reading a table", [&] {
        Json rows = ParseJson(text, name);
        if (!rows.is_array())
            throw ContentError(fmt::format("{}: a table must be an array of rows", name));
        table = Make<const Json>(std::move(rows));
    });
    return table;
}

// Null for a missing table, row or key. With three rows, the indexes 0 to 2 are accepted.
const Json* CellOf(const ConfigManager::Table& table, int index, std::string_view key) {
    if (!table || index < 0 || index >= std::ssize(*table))
        return nullptr;
    const Json& row = (*table)[index];
    const auto cell = row.find(key);
    return cell == row.end() ? nullptr : &*cell;
}

// "null" is what an empty value looks like as JSON, so it counts as nothing saved.
bool IsAbsent(std::string_view stored) {
    return stored.empty() || stored == "null";
}

std::string DamageNotice(std::string_view key) {
    return fmt::format("The saved entry \"{}\" is damaged", key);
}

} // namespace

ConfigManager::Table ConfigManager::GetJson(std::string_view name, bool localization) {
    const std::string language = localization ? Service<RuntimeSeams>().getActiveOption("Language") : "";
    // "item" with the language "en" gives "item_en".
    const std::string variantName = fmt::format("{}_{}", name, language);
    // Asking the catalogue first avoids a failed load, and its log lines, for tables that have no
    // translation.
    if (!language.empty() && AssetBundleConfigManager::instance().Contains(variantName)) {
        if (Table variant = LoadTable(variantName); variant && !variant->empty())
            return variant;
    }
    return LoadTable(name);
}

ConfigManager::Table ConfigManager::LoadTable(std::string_view name) {
    if (const auto cached = m_Dictionary.find(name); cached != m_Dictionary.end())
        return cached->second;

    const auto asset = AssetBundleManager::instance().LoadFromName<TextAsset>(fmt::format("{}.json", name));
    if (!asset)
        Log::Info("Can not load json name {}", name);
    if (!asset || asset->text.empty()) {
        Log::Info("{} json not found", name);
        // Not cached, so a later call tries the load again.
        return nullptr;
    }
    // A damaged table is cached as none, so that it is reported once and not at every cell.
    return m_Dictionary[std::string(name)] = ParseTable(asset->text, name);
}

// Says that the name is known, not that the table is readable: a damaged one is cached as none and
// still counts.
bool ConfigManager::HasTable(std::string_view name) const {
    return m_Dictionary.contains(name) || AssetBundleConfigManager::instance().Contains(name);
}

int ConfigManager::GetRowCount(std::string_view name) {
    const Table table = GetJson(name, false);
    return table ? static_cast<int>(table->size()) : 0;
}

const Json* ConfigManager::GetConfigToken(std::string_view fileName, int index, std::string_view key) {
    const Table local = GetJson(fileName, true);
    if (!local)
        return nullptr;
    // The first row decides for the whole column. If the translation has the key in row 0, row 5
    // is read from it too; otherwise the base table is used. The pointer leads into the cached
    // table, so replacing that table with `Add` can end its life.
    return CellOf(CellOf(local, 0, key) ? local : GetJson(fileName, false), index, key);
}

// Finds the row in the base table and reads the same index from the translation, so both must list
// their rows in the same order. Here the fallback to the base table is decided for the single
// cell.
const Json* ConfigManager::GetConfigToken(std::string_view fileName, std::string_view cmpKey,
                                          std::string_view targetKey, const Value& cmpValue) {
    const int index = GetConfigIndex(fileName, cmpKey, cmpValue);
    if (index < 0)
        return nullptr;
    const Json* translated = CellOf(GetJson(fileName, true), index, targetKey);
    return translated ? translated : CellOf(GetJson(fileName, false), index, targetKey);
}

// Compares as text and returns the first match, or -1. A value of none matches nothing, since no
// table is fetched for it.
int ConfigManager::GetConfigIndex(std::string_view fileName, std::string_view cmpKey, const Value& cmpValue) {
    const Table table = cmpValue.isNone() ? nullptr : GetJson(fileName, false);
    const std::string wanted = cmpValue.ToString();
    for (int index = 0; table && index < std::ssize(*table); ++index) {
        // A row without the key gives no text at all, which differs even from an empty `wanted`.
        if (TextOf(CellOf(table, index, cmpKey)) == wanted)
            return index;
    }
    return -1;
}

std::optional<std::string> ConfigManager::TextOf(const Json* cell) {
    if (!cell)
        return std::nullopt;
    return JsonElement::ToValue(*cell).ToString();
}

// Replaces any table cached under the key. Later loads of that name get this one and do not reach
// the asset.
void ConfigManager::Add(const std::string& key, std::string_view data) {
    m_Dictionary[key] = ParseTable(data, key);
}

ConfigManager::Table ConfigManager::Convert(std::string_view path) {
    const std::string_view name = AssetBundleConfigManager::NameOf(path);
    if (!name.empty())
        return GetJson(name, false);
    Log::Info("{} is null.", path);
    return nullptr;
}

std::vector<std::string> ConfigManager::SavedKeys() const {
    return Service<Preferences>().keys();
}

std::string ConfigManager::GetString(std::string_view key) const {
    return Service<Preferences>().GetString(key);
}

void ConfigManager::SaveString(std::string_view key, std::string_view text) {
    Service<Preferences>().SetString(key, text);
}

template <class T>
void ConfigManager::SaveObject(std::string_view key, const T& value) {
    SaveString(key, JsonUtils::Serialize(value));
}

// Never throws for damaged text: it returns the default and marks the key. For numbers and bools
// the default is zero or false, for the other types it is an empty optional.
template <class T>
ConfigManager::Stored<T> ConfigManager::GetObject(std::string_view key) {
    const std::string stored = GetString(key);
    Stored<T> value{};
    if (IsAbsent(stored)) {
        // A missing number or bool is written back with its default, so an absent int becomes a
        // saved 0. Other types stay unsaved.
        if constexpr (std::is_arithmetic_v<T>)
            SaveString(key, Value(value).ToString());
        return value;
    }
    if constexpr (std::same_as<T, bool>) {
        // "False" and "True" are no JSON.
        if (const std::optional<bool> word = TryParseBool(stored))
            return *word;
    }
    // The assignment happens only after the text was read in full, so `value` still holds its
    // default on failure. The damaged text is not overwritten here.
    if (!Guarded(DamageNotice(key), [&] { value = JsonUtils::Deserialize<T>(stored); }))
        MarkDamaged(key);
    return value;
}

void ConfigManager::MarkDamaged(std::string_view key) const {
    Service<Preferences>().MarkDamaged(key);
}

void ConfigManager::MarkMended() const {
    Service<Preferences>().MarkMended();
}

void ConfigManager::Delete(std::string_view key) {
    Service<Preferences>().DeleteKey(key);
}

void ConfigManager::ClearAllPrefs() {
    Service<Preferences>().DeleteAll();
}

std::optional<std::string> ConfigManager::SetPrefsAside(std::string_view label) {
    const std::optional<std::filesystem::path> aside = Service<Preferences>().SetAside(label);
    // Gives the new location as text, or nothing when no copy was set aside.
    return aside ? std::optional(aside->string()) : std::nullopt;
}

// The template bodies are in this source file, so other files can link only against the types
// listed here. A new saved type needs a line for saving and one for reading.
template void ConfigManager::SaveObject(std::string_view, const int&);
template void ConfigManager::SaveObject(std::string_view, const float&);
template void ConfigManager::SaveObject(std::string_view, const bool&);
template void ConfigManager::SaveObject(std::string_view, const std::string&);
template void ConfigManager::SaveObject(std::string_view, const Texts&);
template void ConfigManager::SaveObject(std::string_view, const Bytes&);
template int ConfigManager::GetObject<int>(std::string_view);
template float ConfigManager::GetObject<float>(std::string_view);
template bool ConfigManager::GetObject<bool>(std::string_view);
template std::optional<std::string> ConfigManager::GetObject<std::string>(std::string_view);
template std::optional<ConfigManager::Texts> ConfigManager::GetObject<ConfigManager::Texts>(std::string_view);
template std::optional<Bytes> ConfigManager::GetObject<Bytes>(std::string_view);

} // namespace QuilloTools
