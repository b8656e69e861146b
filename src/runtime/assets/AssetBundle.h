#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"
#include "foundation/Framework.h"

namespace Engine {
struct AssetFile;
}

namespace QuilloTools {

/// Whether a scene replaces the active one or adds its objects to it.
enum class LoadSceneMode { Single, Additive };

/// The assets in one folder under "AssetBundles", by their full paths. The `AssetStore` holds them for the whole run.
class AssetBundle {
public:
    explicit AssetBundle(std::string name) : m_Name(std::move(name)) {}

    /// None when the bundle has no such asset, and for a damaged one, which is logged.
    Ref<Object> LoadAsset(std::string_view fullAssetPath, const Type& type) const;
    /// In path order.
    std::vector<Ref<Object>> LoadAllAssets(const Type& type) const;
    std::vector<std::string> GetAllScenePaths() const;

    /// In any bundle; null when there is none.
    static const AssetFile* FindFile(std::string_view fullAssetPath);
    /// Null for a file that is no asset, and for one too damaged to tell, which is logged.
    static const Type* TypeOfFile(const AssetFile& file);

private:
    std::vector<const AssetFile*> FilesOf(const Type& type) const;

    std::string m_Name;
};

/// Which bundles must be in memory with which. The store follows references between bundles by itself, so content
/// needs this asset only to have bundles counted together.
class AssetBundleManifest : public Asset {
public:
    static void Describe(TypeBuilder<AssetBundleManifest>& type);

    /// Direct and indirect ones, each once.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

private:
    OrderedMap<std::vector<std::string>> m_Dependencies;
};

struct LoadedAssetBundle {
    Ref<AssetBundle> assetBundle; ///< None when a synchronous read failed.
    int referencedCount = 1;
};

} // namespace QuilloTools
