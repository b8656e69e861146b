#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/Value.h"
#include "foundation/Singleton.h"

namespace QuilloTools {

/// The configuration tables, and typed values in the player's preferences.
///
/// A table is a JSON array of rows in "<name>.json". "<name>_<language>.json" holds the same rows with the fields that
/// are translated; a field that it lacks is read from the base table. Tables are parsed once and kept for the run.
class ConfigManager : public Singleton<ConfigManager> {
public:
    using Table = Ref<const Json>;

    /// With `localization`, the active language's variant if there is one with rows.
    /// None for a table that is missing or damaged, which is logged.
    Table GetJson(std::string_view name, bool localization);
    Table operator[](std::string_view name) { return GetJson(name, true); }
    /// Logs nothing for a table that is missing.
    bool HasTable(std::string_view name) const;
    /// Of the base table; 0 when there is none.
    int GetRowCount(std::string_view name);

    // A cell by its row's index, or in the first row whose `cmpKey` has the text of `cmpValue`.
    // A token is null, and a text none, when the table, the row or the field is missing.

    const Json* GetConfigToken(std::string_view fileName, int index, std::string_view key);
    const Json* GetConfigToken(std::string_view fileName, std::string_view cmpKey, std::string_view targetKey,
                               const Value& cmpValue);

    /// These take either form of `GetConfigToken`'s arguments.
    template <class... Where>
    std::optional<std::string> GetConfigStringValue(std::string_view fileName, const Where&... where) {
        return TextOf(GetConfigToken(fileName, where...));
    }
    /// The typed reads throw FormatError for a cell that is missing or does not parse.
    template <class... Where>
    int GetConfigIntValue(std::string_view fileName, const Where&... where) {
        return ParseInt(GetConfigStringValue(fileName, where...).value_or(""));
    }
    template <class... Where>
    float GetConfigFloatValue(std::string_view fileName, const Where&... where) {
        return ParseFloat(GetConfigStringValue(fileName, where...).value_or(""));
    }
    template <class... Where>
    bool GetConfigBoolValue(std::string_view fileName, const Where&... where) {
        return ParseBool(GetConfigStringValue(fileName, where...).value_or(""));
    }

    /// -1 when no row matches.
    int GetConfigIndex(std::string_view fileName, std::string_view cmpKey, const Value& cmpValue);

    /// Puts a table in the cache, in place of any of that name.
    void Add(const std::string& key, std::string_view data);
    void Remove(const std::string& key) { m_Dictionary.erase(key); }
    void Clear() { m_Dictionary.clear(); }
    /// The base table in the file of that path.
    Table Convert(std::string_view path);

    // Preferences. The store writes itself to disk.

    using Texts = std::vector<std::string>;
    using Bytes = std::vector<std::uint8_t>;
    /// Numbers and booleans always have a value; texts and lists may be none.
    template <class T>
    using Stored = std::conditional_t<std::is_arithmetic_v<T>, T, std::optional<T>>;

    /// The keys of the entries, in order.
    std::vector<std::string> SavedKeys() const;
    /// The empty text when the key is absent.
    std::string GetString(std::string_view key) const;
    void SaveString(std::string_view key, std::string_view text);

    /// `T` is int, float, bool, std::string, Texts or Bytes, stored as JSON text.
    template <class T>
    void SaveObject(std::string_view key, const T& value);
    /// An absent number or boolean reads as zero, which is then stored. A damaged entry is logged, reads as the
    /// default and is left out, as `MarkDamaged` says.
    template <class T>
    Stored<T> GetObject(std::string_view key);
    /// The entry can't be read: it is left out, and the file as it was read is kept aside before the mend is written.
    void MarkDamaged(std::string_view key) const;
    /// Something that the preferences hold was of no use and has been left out or replaced: the file as it was read is
    /// kept aside before the mend is written, at the end of this frame.
    void MarkMended() const;

    void Delete(std::string_view key);
    void ClearAllPrefs();
    /// Moves the preferences file out of the way, labelled; its path, or none when there is no file to move.
    std::optional<std::string> SetPrefsAside(std::string_view label);

private:
    static std::optional<std::string> TextOf(const Json* cell);

    Table LoadTable(std::string_view name);

    std::map<std::string, Table, std::less<>> m_Dictionary;
};

} // namespace QuilloTools
