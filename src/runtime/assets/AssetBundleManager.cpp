/*
 * Finds assets and scenes by logical name in the catalogue and keeps a count of uses for the
 * bundles they come from. A synchronous load goes from the catalogue entry through `Open`, which
 * reads the bundle and its dependencies on the spot. A background load only notes the folder and
 * queues an operation; the next `Update` finishes the noted reads first and then steps the
 * operations. Loaded bundles, pending reads, errors and dependency lists are kept in separate maps
 * under the bundle's name, and `GetLoadedAssetBundle` combines them into one answer.
 */
#include "runtime/assets/AssetBundleManager.h"

#include "engine/core/Service.h"
#include "engine/scene/World.h"
#include "runtime/assets/AssetBundleConfigManager.h"
#include "runtime/assets/AssetBundleLoadOperation.h"
#include "runtime/assets/Settings.h"
#include "runtime/time/CoroutineManager.h"
#include "runtime/time/LoopManager.h"

namespace QuilloTools {

namespace {

using ABConfig = AssetBundleConfigManager::ABConfig;

const ABConfig* FindEntry(std::string_view name, const Type& type) {
    const ABConfig* entry = AssetBundleConfigManager::instance().Get(name, type);
    if (!entry)
        Log::Info("Can no find ab config of name : {}", name);
    return entry;
}

// Scenes are catalogued under their file name, so "Menu" is looked up as "Menu.scene.json", while
// a name that has the extension already is used as it is.
const ABConfig* FindScene(std::string_view levelName) {
    constexpr std::string_view EXTENSION = ".scene.json";
    const std::string fileName = std::string(levelName).append(levelName.ends_with(EXTENSION) ? "" : EXTENSION);
    return FindEntry(fileName, TypeOf<AssetBundleConfigManager::DefaultAsset>());
}

bool IsNamed(const std::string& assetBundleName) {
    if (assetBundleName.empty())
        Log::Error("Unable to load assetbundle with an empty name");
    return !assetBundleName.empty();
}

/// The manifest's bundle is the folder that holds the others.
std::filesystem::path FolderOf(const std::string& assetBundleName) {
    const std::filesystem::path root = Settings::ReleaseBuildSetting().firstLoadAssetPath();
    // The manifest's name gives the root itself; a bundle named "ui" gives the folder "ui" below
    // it.
    return assetBundleName == ServerSetting::manifestFileName ? root : root / assetBundleName;
}

// A bundle counts as readable when its folder is a directory. The error code overload makes a
// failing query answer false instead of throwing, so the caller sees null in both cases.
Ref<AssetBundle> ReadBundle(const std::string& assetBundleName, const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored) ? Make<AssetBundle>(assetBundleName) : nullptr;
}

} // namespace

void AssetBundleManager::Init() {
    LoopManager::instance().RegLoop(
        "AssetBundleManager", [](float) { instance().Update(); }, LoopManager::LoopType::Update);
    // Without files the empty manifest made with the manager stays in place, so `LoadDependencies`
    // can still ask it.
    if (!Service<AssetStore>().files().empty())
        LoadManifestFile();
}

void AssetBundleManager::LoadManifestFile() {
    const std::string name(ServerSetting::manifestFileName);
    // Reads through the inner method because dependencies are looked up in the manifest, which is
    // only now being fetched.
    LoadAssetBundleExternal(name, false);
    // The old manifest is replaced only by one that was found, so the member is never set to null
    // here.
    if (const auto manifest = Service<AssetStore>().Load<AssetBundleManifest>("AssetBundleManifest"))
        m_AssetBundleManifest = manifest;
    // The manifest object is held by its own reference, so the use of its bundle can be given
    // back.
    UnloadAssetBundle(name);
}

// Reads are finished before the operations are stepped, so an operation can find its bundle in the
// same frame.
void AssetBundleManager::Update() {
    CollectReads();
    // Runs from the back, so that removing the current operation does not shift those still to be
    // visited. One that is added during the pass lands behind the index and waits for the next
    // `Update`.
    for (size_t i = m_InProgressOperations.size(); i-- > 0;) {
        // A copy of the reference, not an alias into the vector: it keeps the operation alive, and
        // the value to erase stable, while the vector is changed.
        const Ref<AssetBundleLoadOperation> operation = m_InProgressOperations[i];
        if (!operation->Update())
            std::erase(m_InProgressOperations, operation);
    }
}

// Turns each pending read into either a loaded bundle or an error text under the same name. `Open`
// calls it too, when it cannot wait for the next frame.
void AssetBundleManager::CollectReads() {
    for (const auto& [name, folder] : m_LoadingRequests) {
        if (Ref<AssetBundle> bundle = ReadBundle(name, folder))
            m_LoadedAssetBundles[name] = {std::move(bundle)};
        else
            m_LoadingErrors[name] = fmt::format("{} is not a valid asset bundle.", name);
    }
    // Cleared after the loop, since the loop walks this very map.
    m_LoadingRequests.clear();
}

Ref<Object> AssetBundleManager::LoadFromName(std::string_view name, const Type& type) {
    const ABConfig* entry = FindEntry(name, type);
    return entry ? LoadAssetFromAssetBundle(entry->abName, entry->GetFullAssetPath(), type) : nullptr;
}

void AssetBundleManager::LoadFromNameAsyn(std::string_view name, const Type& type, AssetCallback callback) {
    if (const ABConfig* entry = FindEntry(name, type))
        LoadAssetAsync(entry->abName, entry->GetFullAssetPath(), type, std::move(callback));
    else
        callback(nullptr);
}

// Goes through `Open`, so each call with a bundle name counts one use, even when the asset is then
// not found in the bundle. `UnloadAssetBundle` is what gives a use back.
Ref<Object> AssetBundleManager::LoadAssetFromAssetBundle(const std::string& assetBundleName,
                                                         std::string_view fullAssetPath, const Type& type) {
    const Ref<AssetBundle> bundle = Open(assetBundleName);
    return bundle ? bundle->LoadAsset(fullAssetPath, type) : nullptr;
}

std::vector<Ref<Object>> AssetBundleManager::LoadAllAssetFromAssetBundle(const std::string& assetBundleName,
                                                                         const Type& type) {
    const Ref<AssetBundle> bundle = Open(assetBundleName);
    return bundle ? bundle->LoadAllAssets(type) : std::vector<Ref<Object>>{};
}

void AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName, std::string fullAssetPath, const Type& type,
                                        AssetCallback callback) {
    if (!IsNamed(assetBundleName))
        return;
    // The bundle is requested before the operation is queued, so by the operation's first step the
    // read is under way or finished.
    LoadAssetBundle(assetBundleName, true);
    const auto operation = Make<AssetBundleLoadAssetOperationFull>(assetBundleName, std::move(fullAssetPath), type);
    m_InProgressOperations.push_back(operation);
    // The second function is the condition the task waits for, the first is what it does
    // afterwards. Both hold the operation, which therefore outlives its removal from the list in
    // `Update`.
    CoroutineManager::instance().StartCoroutine(
        [operation, callback = std::move(callback)] { callback(operation->GetAsset()); },
        [operation] { return operation->IsDone(); });
}

bool AssetBundleManager::LoadLevelByName(std::string_view levelName, LoadSceneMode mode) {
    const ABConfig* entry = FindScene(levelName);
    return entry && LoadLevel(entry->abName, entry->GetFullAssetPath(), mode);
}

bool AssetBundleManager::LoadLevel(const std::string& assetBundleName, const std::string& fullLevelPath,
                                   LoadSceneMode mode) {
    const Ref<AssetBundle> bundle = Open(assetBundleName);
    // A bundle that could not be read and one without scenes both end up as an empty list and give
    // false.
    const std::vector<std::string> scenes = bundle ? bundle->GetAllScenePaths() : std::vector<std::string>{};
    if (scenes.empty())
        return false;
    // A bundle normally has one scene. Where it has more, the path decides.
    const bool isListed = std::ranges::find(scenes, fullLevelPath) != scenes.end();
    const std::string name(AssetBundleConfigManager::NameOf(isListed ? fullLevelPath : scenes.front()));
    // The mode is set on the request after it is made, which is in time because the scene changes
    // only at the end of the frame.
    Service<AssetStore>().LoadScene(name)->isAdditive = mode == LoadSceneMode::Additive;
    return true;
}

// Null for an unknown scene, so a caller has to check before it waits on the result.
Ref<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsyncByName(std::string_view levelName,
                                                                            LoadSceneMode mode) {
    const ABConfig* entry = FindScene(levelName);
    return entry ? LoadLevelAsync(entry->abName, entry->GetFullAssetPath(), mode) : nullptr;
}

Ref<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(const std::string& assetBundleName,
                                                                      std::string fullLevelPath, LoadSceneMode mode) {
    if (!IsNamed(assetBundleName))
        return nullptr;
    LoadAssetBundle(assetBundleName, true);
    const auto operation = Make<AssetBundleLoadLevelOperation>(assetBundleName, std::move(fullLevelPath), mode);
    m_InProgressOperations.push_back(operation);
    // The operation is first stepped in a later `Update`, which leaves the caller time to call
    // `HoldActivation`.
    return operation;
}

Ref<AssetBundle> AssetBundleManager::Open(const std::string& assetBundleName) {
    if (!IsNamed(assetBundleName))
        return nullptr;
    // A pending read would make `LoadAssetBundleExternal` return early without a loaded entry, and
    // `at` below would throw. Finishing the reads first gives an entry, or leaves the name free
    // for a direct read.
    if (m_LoadingRequests.contains(assetBundleName))
        CollectReads();
    LoadAssetBundle(assetBundleName, false);
    // The entry exists by now, but its bundle is null when the read failed.
    return m_LoadedAssetBundles.at(assetBundleName).assetBundle;
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName, bool async) {
    // Dependencies are requested only along with a new read. For a bundle in memory, just its own
    // count goes up.
    if (!LoadAssetBundleExternal(assetBundleName, async))
        LoadDependencies(assetBundleName, async);
}

// Ends in one of three ways: a loaded bundle gets one more use, a pending read is left to finish,
// or a new read is started. Only the last returns false, which tells `LoadAssetBundle` to go on to
// the dependencies.
bool AssetBundleManager::LoadAssetBundleExternal(const std::string& assetBundleName, bool async) {
    if (const auto loaded = m_LoadedAssetBundles.find(assetBundleName); loaded != m_LoadedAssetBundles.end()) {
        ++loaded->second.referencedCount;
        return true;
    }
    if (m_LoadingRequests.contains(assetBundleName))
        return true;

    const std::filesystem::path folder = FolderOf(assetBundleName);
    // Only logs. The missing folder then takes the normal course: a background read ends as an
    // error in `CollectReads`, a direct one as an entry with a null bundle.
    if (std::error_code ignored; !std::filesystem::exists(folder, ignored))
        Log::Error("Unable to loaded file [{}],it doesn't exist. ", folder.string());
    if (async) {
        m_LoadingRequests[assetBundleName] = folder;
        return false;
    }
    const Ref<AssetBundle> bundle = ReadBundle(assetBundleName, folder);
    if (!bundle)
        Log::Error("Load AssetBundle from [{}] fail , file doesn't exist.", folder.string());
    // A failed read is stored as well. `Open` relies on finding an entry, and later loads of that
    // name do not go to the disk again while it is there.
    m_LoadedAssetBundles[assetBundleName] = {bundle};
    return false;
}

void AssetBundleManager::LoadDependencies(const std::string& assetBundleName, bool async) {
    const std::vector<std::string> dependencies = m_AssetBundleManifest->GetAllDependencies(assetBundleName);
    if (!dependencies.empty())
        m_Dependencies[assetBundleName] = dependencies;
    // Dependencies of a dependency are not followed here, so the manifest's list has to name them
    // all.
    for (const std::string& dependency : dependencies)
        LoadAssetBundleExternal(dependency, async);
}

const LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                  std::string& error) const {
    // Writes the caller's `error` as a side effect, and clears it when the name has none. The
    // order of the calls thus decides which error is reported.
    const auto hasFailed = [&](const std::string& name) {
        const auto found = m_LoadingErrors.find(name);
        error = found == m_LoadingErrors.end() ? "" : found->second;
        return !error.empty();
    };
    const auto loaded = m_LoadedAssetBundles.find(assetBundleName);
    // The error is looked up first, so `error` is set even when the bundle is not loaded.
    if (hasFailed(assetBundleName) || loaded == m_LoadedAssetBundles.end())
        return nullptr;

    if (const auto dependencies = m_Dependencies.find(assetBundleName); dependencies != m_Dependencies.end()) {
        for (const std::string& dependency : dependencies->second) {
            // Leaves the loop at once, or the next dependency would overwrite the error. With a, b
            // and c where b failed, the error is that of b and c is not looked at.
            if (hasFailed(dependency))
                break;
            if (!m_LoadedAssetBundles.contains(dependency))
                return nullptr;
        }
    }
    return &loaded->second;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    // The bundle goes before its dependencies: its count is lowered only if `GetLoadedAssetBundle`
    // finds it, and that needs the dependencies still loaded.
    UnloadAssetBundleInternal(assetBundleName);
    UnloadDependencies(assetBundleName);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& assetBundleName) {
    std::string error;
    // The lookup guards the decrement, since `[]` on an unknown name would create an entry. A
    // count of 2 drops to 1 and the bundle stays; a count of 1 drops to 0 and it is erased.
    if (!GetLoadedAssetBundle(assetBundleName, error) || --m_LoadedAssetBundles[assetBundleName].referencedCount > 0)
        return;
    m_LoadedAssetBundles.erase(assetBundleName);
    Log::Info("[Unload] Assetbundle [{}] successfully", assetBundleName);
}

void AssetBundleManager::UnloadDependencies(const std::string& assetBundleName) {
    // Takes the record out of the map, so the dependencies are released once per record. The
    // extracted node owns the list while the loop runs.
    if (const auto record = m_Dependencies.extract(assetBundleName)) {
        for (const std::string& dependency : record.mapped())
            UnloadAssetBundleInternal(dependency);
    }
}

} // namespace QuilloTools
