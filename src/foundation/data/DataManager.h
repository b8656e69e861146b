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
    /// Saves of another version are kept aside before the store starts anew: a later game may read them.
    void VersionCheckUp();
    void SetSavesAside(int version);
    void ResetLocalData() const;
    std::vector<Ref<SingletonDataObject>> Singletons() const;

    /// Gives each field its value, and returns those that they had.
    OrderedMap<Value> Exchange(const OrderedMap<Value>& valuesByPath) const;

    OrderedMap<Ref<IData>> m_Datas;
    /// The player's own values of the fields that hold temporary ones, by path.
    OrderedMap<Value> m_SetAside;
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

/// Gives a field that the save left unreadable a copy of its default, with a warning.
void RestoreDefault(std::string_view path, std::string_view reason);

/// The field's own list, by the rules of `IData::GetList`.
template <class Element = Ref<IData>>
Ref<List<Element>> GetList(std::string_view path) {
    const auto [name, key] = DataManager::SplitPath(path);
    return DataManager::instance().Item(name)->GetList<Element>(key);
}

} // namespace PlayerData
} // namespace QuilloTools
