#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "foundation/Singleton.h"
#include "runtime/assets/AssetBundle.h"

namespace QuilloTools {

class AssetBundleLoadLevelOperation;
class AssetBundleLoadOperation;

/// Loads assets and scenes by logical name, through the catalogue, and counts the uses of their bundles.
///
///     const Ref<GameObject> spark = AssetBundleManager::instance().LoadFromName<GameObject>("spark");
///
/// A load gives none for an unknown name (logged as information) and for a damaged file (logged as an error).
class AssetBundleManager : public Singleton<AssetBundleManager> {
public:
    using AssetCallback = std::function<void(Ref<Object>)>;

    // By logical name.

    Ref<Object> LoadFromName(std::string_view name, const Type& type);
    template <class T = Object>
    Ref<T> LoadFromName(std::string_view name) {
        return LoadFromName(name, TypeOf<T>()).template As<T>();
    }

    /// Calls back some frames later, or at once for an unknown name.
    void LoadFromNameAsyn(std::string_view name, const Type& type, AssetCallback callback);
    template <class T = Object>
    void LoadFromNameAsyn(std::string_view name, std::type_identity_t<std::function<void(Ref<T>)>> callback) {
        LoadFromNameAsyn(name, TypeOf<T>(), Typed<T>(std::move(callback)));
    }

    // By bundle and full path.

    Ref<Object> LoadAssetFromAssetBundle(const std::string& assetBundleName, std::string_view fullAssetPath,
                                         const Type& type);
    template <class T>
    Ref<T> LoadAssetFromAssetBundle(const std::string& assetBundleName, std::string_view fullAssetPath) {
        return LoadAssetFromAssetBundle(assetBundleName, fullAssetPath, TypeOf<T>()).template As<T>();
    }

    std::vector<Ref<Object>> LoadAllAssetFromAssetBundle(const std::string& assetBundleName, const Type& type);
    template <class T>
    std::vector<Ref<T>> LoadAllAssetFromAssetBundle(const std::string& assetBundleName) {
        std::vector<Ref<T>> assets;
        for (const Ref<Object>& asset : LoadAllAssetFromAssetBundle(assetBundleName, TypeOf<T>()))
            assets.push_back(asset.As<T>());
        return assets;
    }

    void LoadAssetAsync(const std::string& assetBundleName, std::string fullAssetPath, const Type& type,
                        AssetCallback callback);
    template <class T>
    void LoadAssetAsync(const std::string& assetBundleName, std::string fullAssetPath,
                        std::type_identity_t<std::function<void(Ref<T>)>> callback) {
        LoadAssetAsync(assetBundleName, std::move(fullAssetPath), TypeOf<T>(), Typed<T>(std::move(callback)));
    }

    // Scenes. The game goes through `SceneManager`.

    /// Takes effect at the end of this frame. False when there is no such scene.
    bool LoadLevelByName(std::string_view levelName, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadLevel(const std::string& assetBundleName, const std::string& fullLevelPath,
                   LoadSceneMode mode = LoadSceneMode::Single);
    /// None when there is no such scene.
    Ref<AssetBundleLoadLevelOperation> LoadLevelAsyncByName(std::string_view levelName,
                                                            LoadSceneMode mode = LoadSceneMode::Single);
    Ref<AssetBundleLoadLevelOperation> LoadLevelAsync(const std::string& assetBundleName, std::string fullLevelPath,
                                                      LoadSceneMode mode = LoadSceneMode::Single);

    // Bundles.

    /// Counts one more use of a bundle in memory, or reads it and its dependencies.
    void LoadAssetBundle(const std::string& assetBundleName, bool async);
    /// Null until the bundle and its dependencies are read. A failed dependency gives the bundle and that error.
    const LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error) const;
    /// Counts one use less of the bundle and its dependencies, and forgets those that have none left.
    void UnloadAssetBundle(const std::string& assetBundleName);

protected:
    void Init() override;

private:
    template <class T>
    static AssetCallback Typed(std::function<void(Ref<T>)> callback) {
        return [callback = std::move(callback)](const Ref<Object>& asset) { callback(asset.As<T>()); };
    }

    void LoadManifestFile();
    void Update();
    void CollectReads();

    /// The bundle, read now if need be; none when that fails.
    Ref<AssetBundle> Open(const std::string& assetBundleName);
    /// True when no new read was started.
    bool LoadAssetBundleExternal(const std::string& assetBundleName, bool async);
    void LoadDependencies(const std::string& assetBundleName, bool async);
    void UnloadAssetBundleInternal(const std::string& assetBundleName);
    void UnloadDependencies(const std::string& assetBundleName);

    Ref<AssetBundleManifest> m_AssetBundleManifest = Make<AssetBundleManifest>();
    std::map<std::string, LoadedAssetBundle> m_LoadedAssetBundles;
    /// Background reads, with their folders. The next frame's step finishes them.
    std::map<std::string, std::filesystem::path> m_LoadingRequests;
    std::map<std::string, std::string> m_LoadingErrors;
    std::vector<Ref<AssetBundleLoadOperation>> m_InProgressOperations;
    std::map<std::string, std::vector<std::string>> m_Dependencies;
};

} // namespace QuilloTools
