/*
 * Presents the asset store's files as bundles and works out which bundles depend on which. A
 * bundle holds just its name: each request goes to the store's file list, keeps what belongs to
 * that bundle and has the wanted type, and only then loads. Faults while reading or loading are
 * caught, so callers see a null or a shorter list.
 */
#include "runtime/assets/AssetBundle.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "runtime/assets/AssetBundleConfigManager.h"

namespace QuilloTools {

namespace {

constexpr std::string_view PATH_HEAD = AssetBundleConfigManager::ABConfig::head;

// A file whose type can't be told is refused even when any `Object` would do.
bool LoadsAs(const AssetFile& file, const Type& type) {
    const Type* fileType = AssetBundle::TypeOfFile(file);
    return fileType && (&type == &TypeOf<Object>() || fileType->Is(type));
}

Ref<Object> LoadFile(const AssetFile& file) {
    Ref<Object> asset;
    Guarded("Loading an asset", [&] { asset = Service<AssetStore>().Load(file); });
    return asset;
}

} // namespace

// An asset that exists but lies in another bundle also gives null. The type is checked before the
// load, so a mismatch loads nothing.
Ref<Object> AssetBundle::LoadAsset(std::string_view fullAssetPath, const Type& type) const {
    const AssetFile* file = FindFile(fullAssetPath);
    return file && file->bundle == m_Name && LoadsAs(*file, type) ? LoadFile(*file) : nullptr;
}

std::vector<Ref<Object>> AssetBundle::LoadAllAssets(const Type& type) const {
    std::vector<Ref<Object>> assets;
    // A file may pass the type check and still fail to load; it is then left out.
    for (const AssetFile* file : FilesOf(type)) {
        if (Ref<Object> asset = LoadFile(*file))
            assets.push_back(std::move(asset));
    }
    return assets;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> paths;
    for (const AssetFile* file : FilesOf(TypeOf<SceneAsset>()))
        paths.push_back(std::string(PATH_HEAD) + file->path);
    return paths;
}

const AssetFile* AssetBundle::FindFile(std::string_view fullAssetPath) {
    if (!fullAssetPath.starts_with(PATH_HEAD))
        return nullptr;
    const std::string_view path = fullAssetPath.substr(PATH_HEAD.size());
    const std::vector<AssetFile>& files = Service<AssetStore>().files();
    // The search relies on the store's files being sorted by path. It stops at the first path that
    // is not smaller, so "fx/spar" could land on "fx/spark.json"; the comparison below turns that
    // into null.
    const auto found = std::ranges::lower_bound(files, path, {}, &AssetFile::path);
    return found != files.end() && found->path == path ? &*found : nullptr;
}

const Type* AssetBundle::TypeOfFile(const AssetFile& file) {
    const Type* type = nullptr;
    Guarded("Reading an asset", [&] { type = Service<AssetStore>().TypeOfFile(file); });
    return type;
}

std::vector<const AssetFile*> AssetBundle::FilesOf(const Type& type) const {
    std::vector<const AssetFile*> files;
    for (const AssetFile& file : Service<AssetStore>().files()) {
        if (file.bundle == m_Name && LoadsAs(file, type))
            files.push_back(&file);
    }
    return files;
}

void AssetBundleManifest::Describe(TypeBuilder<AssetBundleManifest>& type) {
    type.Field("dependencies", &AssetBundleManifest::m_Dependencies);
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
    // The list is both the queue and the record of what was seen. If a needs b and c, and c needs
    // a, it grows from a to a, b, c and then stops, because a is already there. The loop goes by
    // index since appending may move the elements. The starting bundle stays at the front and is
    // dropped from the result.
    std::vector<std::string> reached{bundleName};
    for (size_t next = 0; next < reached.size(); ++next) {
        const std::vector<std::string>* direct = m_Dependencies.Find(reached[next]);
        if (!direct)
            continue;
        for (const std::string& dependency : *direct) {
            if (std::ranges::find(reached, dependency) == reached.end())
                reached.push_back(dependency);
        }
    }
    return {reached.begin() + 1, reached.end()};
}

} // namespace QuilloTools
