#pragma once

#include "foundation/Singleton.h"
#include "foundation/data/DataObject.h"

namespace QuilloTools {

/// The player data: every data object of the bundle "configs", with the saved values laid over the defaults.
/// Fields are changed in place, and nothing reaches the preferences until someone calls `Save`.
class DataManager : public Singleton<DataManager> {
public:
    static constexpr char splitChar = '/';

    /// Templates included, by name and in load order.
    const OrderedMap<Ref<IData>>& datas() const { return m_Datas; }

    /// Logs and gives none for a template or an unknown name.
    Ref<SingletonDataObject> Item(std::string_view name) const;
    void SetItem(std::string_view name, const Ref<SingletonDataObject>& data);

    /// `path` is a data object's name and a field's key: "Account/IsNew". A missing field is added; a missing data
    /// object gives none.
    Ref<IVariable> GetVariable(std::string_view path) const;
    /// The data object's name and the field's key; further parts are ignored. Throws FormatError without a '/'.
    static std::pair<std::string, std::string> SplitPath(std::string_view path);
    void SetVariable(std::string_view path, Ref<IVariable> variable) const;

    /// Lends a field a value that is never saved: until `RestoreTemporaries`, `Save` writes what the field held before
    /// the first such call, whatever it has been given since.
    void SetTemporary(const std::string& path, const Value& value);
    void RestoreTemporaries();

    void Load();
    void Save() const;
    /// Something saved was of no use to the game and has been left out or replaced in memory. Before this frame's
    /// preferences are written, every data object is saved in its mended form, and the file as it was read is kept
    /// beside it, so that the next start finds nothing to mend however little else the player does.
    void MarkMended();
    /// Wipes every preference and restores the defaults. A new store replaces this one, and the variables and lists
    /// that were taken from it are no longer the player's.
    void Reset();

    /// The path of every field.
    std::vector<std::string> GetUids() const;
    /// The names of the data objects, templates left out, in a list that the caller returns to the `ListPool`.
    Ref<std::vector<std::string>> GetFileNames() const;
    void GetFileNames(std::vector<std::string>* list) const;

private:
    /// Data saved under any other version is wiped.
    static constexpr int m_Version = 8;

    void Init() override;
    void Destroy() override;
    /// Saves of another version are kept aside, unread, before the store starts anew: a later game may read them.
    void VersionCheckUp();
    void SetSavesAside(int version);
    void ResetLocalData() const;
    /// An entry of a name that the game neither reads nor writes is of no use to it, whatever it holds.
    void LeaveOutUnknownEntries();
    void WriteMends();
    std::vector<Ref<SingletonDataObject>> Singletons() const;

    /// Gives each field its value, and returns those that they had.
    OrderedMap<Value> Exchange(const OrderedMap<Value>& valuesByPath) const;

    OrderedMap<Ref<IData>> m_Datas;
    /// The player's own values of the fields that hold temporary ones, by path.
    OrderedMap<Value> m_SetAside;
    bool m_IsMended = false;
};

/// The short way to a field: `PlayerData::Get<int>("Account/Level")`. The rules are those of `VariableUtils`.
namespace PlayerData {

template <class T>
T Get(std::string_view path) {
    return VariableUtils::GetResult<T>(DataManager::instance().GetVariable(path));
}

template <class T>
void Set(std::string_view path, const T& value) {
    VariableUtils::SetResult(DataManager::instance().GetVariable(path), value);
}

namespace Detail {
void WarnMended(std::string_view warning);
}

/// Gives a field that the save left unreadable a copy of its default, with a warning.
void RestoreDefault(std::string_view path, std::string_view reason);

/// Tells, with a warning, of a saved value that the game can't use and has left out or put its own in place of. Every
/// such warning comes this way, so that the store writes what it mended back at once, as `MarkMended` says, and none
/// is told twice.
template <class... Args>
void WarnMended(fmt::format_string<Args...> format, Args&&... args) {
    Detail::WarnMended(fmt::format(format, std::forward<Args>(args)...));
}

/// The field's own list, by the rules of `IData::GetList`.
template <class Element = Ref<IData>>
Ref<List<Element>> GetList(std::string_view path) {
    const auto [name, key] = DataManager::SplitPath(path);
    return DataManager::instance().Item(name)->GetList<Element>(key);
}

} // namespace PlayerData
} // namespace QuilloTools
