/*
 * Loads the data objects of the configs bundle, lays the saved values over them and gives access
 * to their fields by paths such as "Account/Exp". Init checks the version of the saves before Load
 * reads them, and afterwards leaves out saved entries that belong to nothing loaded. Mends found
 * on the way are only flagged, and a single write at the render phase or at quit saves them
 * together. Edits stay in memory until Save, which swaps temporary values out while it writes.
 */
#include "foundation/data/DataManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "foundation/data/SavedValues.h"
#include "foundation/pools/ListPool.h"
#include "foundation/utils/LinqUtils.h"
#include "foundation/utils/StringCommons.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/variables/Constance.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/config/SavedEntries.h"

namespace QuilloTools {
namespace {

void LogNotFound(std::string_view name) {
    Log::Info("Data with uid {0} not found!", name);
}

} // namespace

void DataManager::Init() {
    // What a save of another version holds is not read: this game can't tell what it lacks or doesn't know.
    VersionCheckUp();
    // Has to come before the unknown entries are looked for, since they are told by what m_Datas
    // holds.
    Load();
    LeaveOutUnknownEntries();
}

void DataManager::Destroy() {
    // A store that replaces this one writes what it mended itself.
    FrameLoop::On(FramePhase::Render).RemoveAllOf(this);
    // The handler captures this store, so leaving it in place would let the old fields be saved
    // over those of the new store at quit.
    Service<Application>().onQuit.RemoveAllOf(this);
}

void DataManager::Load() {
    // Load is public and may run again. Without this, the name check below would take the objects
    // of the first run for duplicates.
    m_Datas.clear();
    AssetBundleManager& bundles = AssetBundleManager::instance();
    for (const auto& data : bundles.LoadAllAssetFromAssetBundle<DataObject>(StringCommons::configsBundleName)) {
        // The name is the key both in this map and in the preferences, so two objects of one name
        // would overwrite each other's entries.
        if (m_Datas.Contains(data->name()))
            throw ContentError(fmt::format("Two data objects are named \"{}\"", data->name()));
        if (const Ref<SingletonDataObject> singleton = data.As<SingletonDataObject>())
            singleton->Load();
        m_Datas[data->name()] = data;
    }
    // Only now are all of the templates known.
    for (const Ref<SingletonDataObject>& data : Singletons()) {
        SavedValues::Check(*data, Service<SavedShapes>(), m_Datas);
        // What comes back is the game's own default, so it needs no word, but the save that lacked it is kept.
        if (SavedValues::KeepWhatANewPlayerHas(*data, Service<SavedShapes>()))
            MarkMended();
    }
}

void DataManager::VersionCheckUp() {
    ConfigManager& configs = ConfigManager::instance();
    // A damaged version is logged and reads as 0, which wipes nothing.
    const int version = configs.GetObject<int>(SavedEntries::datasVersion);
    // With 0 the saved entries stay where they are and get the current version, so Load goes on to
    // read them as if they were of version 8.
    if (version == 0) {
        configs.SaveObject(SavedEntries::datasVersion, m_Version);
    } else if (version != m_Version) {
        // The copy comes before the wipe, or there would be nothing left to keep. The version is
        // written after it, because the wipe takes that entry too.
        SetSavesAside(version);
        configs.ClearAllPrefs();
        configs.SaveObject(SavedEntries::datasVersion, m_Version);
    }
}

void DataManager::LeaveOutUnknownEntries() {
    ConfigManager& configs = ConfigManager::instance();
    for (const std::string& key : configs.SavedKeys()) {
        const Ref<IData>* data = m_Datas.Find(key);
        const Ref<SingletonDataObject> object = data ? data->As<SingletonDataObject>() : nullptr;
        // An entry named after a template, or after a singleton that isn't saved, counts as
        // unknown just like a name that no data object has.
        if ((object && object->isSaved()) || LinqUtils::Contains(SavedEntries::all, key))
            continue;
        PlayerData::WarnMended("The saved entry \"{}\" is not one that the game keeps, so it is left out", key);
        configs.MarkDamaged(key);
    }
}

void DataManager::MarkMended() {
    // Whatever saves first, this frame or before any, finds the copy of the file as it was due.
    ConfigManager::instance().MarkMended();
    // The first call sets the flag and adds the handlers, and later ones stop here, so ten mended
    // fields still lead to one save.
    if (std::exchange(m_IsMended, true))
        return;
    // Before the preferences are written at the end of the frame, or at the last flush where the game quits first.
    FrameLoop::On(FramePhase::Render).Add(this, [this] { WriteMends(); });
    // Whichever of the two handlers fires first removes both, so the mends aren't written a second
    // time at quit.
    Service<Application>().onQuit.Add(this, [this] { WriteMends(); });
}

void DataManager::WriteMends() {
    FrameLoop::On(FramePhase::Render).RemoveAllOf(this);
    Service<Application>().onQuit.RemoveAllOf(this);
    // Lowered before the save, so that a mend reported while saving would add the handlers again
    // instead of being lost.
    m_IsMended = false;
    Save();
}

void DataManager::SetSavesAside(int version) {
    // The label carries the old version: saves of version 7 are set aside with "version-7". The
    // game starts anew whether or not a name comes back; only the warning differs.
    const std::optional<std::string> aside =
        ConfigManager::instance().SetPrefsAside(fmt::format("version-{}", version));
    if (aside)
        Log::Warning(
            "The saves are of version {0}, which this game doesn't read, so it starts anew; they are kept as {1}",
            version, *aside);
    else
        Log::Warning("The saves are of version {0}, which this game doesn't read, so it starts anew", version);
}

void DataManager::Reset() {
    ConfigManager& configs = ConfigManager::instance();
    configs.ClearAllPrefs();
    // The wipe removed the version as well. It is put back at once, so that the preferences aren't
    // left without one.
    configs.SaveObject(SavedEntries::datasVersion, m_Version);
    // The next store's Load takes the fields that it finds in an object as the defaults, so an
    // object that the bundle hands out again must be back at its own first.
    ResetLocalData();
    Singleton::Reset();
}

void DataManager::ResetLocalData() const {
    for (const Ref<SingletonDataObject>& data : Singletons())
        data->Reset();
}

void DataManager::Save() const {
    // Puts the player's values in and takes the temporary ones out, to be put back once the
    // writing is done. A field that held 5 and was lent 99 is saved as 5 and then reads 99 again.
    const OrderedMap<Value> temporaries = Exchange(m_SetAside);
    for (const Ref<SingletonDataObject>& data : Singletons())
        data->Save();
    Exchange(temporaries);
}

void DataManager::SetTemporary(const std::string& path, const Value& value) {
    const OrderedMap<Value> before = Exchange({{path, value}});
    // Only the first loan of a path records what was there. With 5 in the field, lending 10 and
    // then 20 leaves 5 set aside, not 10.
    if (!m_SetAside.Contains(path))
        m_SetAside[path] = before.At(path);
}

void DataManager::RestoreTemporaries() {
    // Whatever the fields were given since the loan is dropped here. The map is emptied
    // afterwards, because Save would go on writing the old values for any path still in it.
    Exchange(m_SetAside);
    m_SetAside.clear();
}

OrderedMap<Value> DataManager::Exchange(const OrderedMap<Value>& valuesByPath) const {
    OrderedMap<Value> before;
    for (const auto& [path, value] : valuesByPath) {
        const Ref<IVariable> field = GetVariable(path);
        // Read before the new value goes in, so that passing the returned map to this method again
        // undoes the exchange.
        before[path] = field->result();
        field->setResult(value);
    }
    return before;
}

std::vector<Ref<SingletonDataObject>> DataManager::Singletons() const {
    std::vector<Ref<SingletonDataObject>> singletons;
    for (const auto& [name, data] : m_Datas) {
        if (const Ref<SingletonDataObject> singleton = data.As<SingletonDataObject>())
            singletons.push_back(singleton);
    }
    return singletons;
}

Ref<SingletonDataObject> DataManager::Item(std::string_view name) const {
    const Ref<IData>* data = m_Datas.Find(name);
    if (!data) {
        LogNotFound(name);
        return nullptr;
    }
    const Ref<SingletonDataObject> singleton = data->As<SingletonDataObject>();
    if (!singleton)
        Log::Info("Data with uid {0} isn't a singleton", name);
    return singleton;
}

void DataManager::SetItem(std::string_view name, const Ref<SingletonDataObject>& data) {
    // Entries can be replaced but not added: an unknown name is logged and the map stays as it is.
    if (m_Datas.Contains(name))
        m_Datas[name] = data;
    else
        LogNotFound(name);
}

std::pair<std::string, std::string> DataManager::SplitPath(std::string_view path) {
    const std::vector<std::string> parts = StringUtils::Split(path, splitChar);
    if (parts.size() < 2)
        throw FormatError(fmt::format("\"{}\" is not a path such as \"Account/Exp\"", path));
    return {parts[0], parts[1]};
}

Ref<IVariable> DataManager::GetVariable(std::string_view path) const {
    const auto [name, key] = SplitPath(path);
    const Ref<SingletonDataObject> data = Item(name);
    return data ? data->Item(key) : nullptr;
}

void DataManager::SetVariable(std::string_view path, Ref<IVariable> variable) const {
    const auto [name, key] = SplitPath(path);
    Item(name)->SetItem(key, std::move(variable));
}

std::vector<std::string> DataManager::GetUids() const {
    std::vector<std::string> uids;
    for (const Ref<SingletonDataObject>& data : Singletons()) {
        for (const auto& [key, variable] : data->fields())
            uids.push_back(fmt::format("{0}/{1}", data->name(), key));
    }
    return uids;
}

Ref<std::vector<std::string>> DataManager::GetFileNames() const {
    const Ref<std::vector<std::string>> names = ListPool<std::string>::Get();
    GetFileNames(names.get());
    return names;
}

void DataManager::GetFileNames(std::vector<std::string>* list) const {
    // The assignment replaces what the list held, so a reused list needn't be cleared first.
    if (list)
        *list = LinqUtils::Select(Singletons(), &Asset::name);
    else
        Log::Error("List can't be null");
}

void PlayerData::Detail::WarnMended(std::string_view warning) {
    Log::Warning("{}", warning);
    // A record that no store holds is no save.
    if (DataManager* store = DataManager::Peek())
        store->MarkMended();
}

void PlayerData::RestoreDefault(std::string_view path, std::string_view reason) {
    const auto [name, key] = DataManager::SplitPath(path);
    // For a template or an unknown name Item has already logged the reason, and nothing is
    // restored.
    if (const Ref<SingletonDataObject> data = DataManager::instance().Item(name))
        data->RestoreDefault(key, reason);
}

} // namespace QuilloTools
