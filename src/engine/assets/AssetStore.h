#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/Json.h"
#include "engine/core/Type.h"

namespace Engine {

struct SceneRequest;

/// A file under the bundles folder.
struct AssetFile {
    /// The logical name: the file's name up to its first dot.
    std::string name;
    /// The rest of the file's name: "svg", "json", "template.json".
    std::string suffix;
    /// From the bundles folder, with '/': "cast/00/head.svg".
    std::string path;
    /// The first folder of the path.
    std::string bundle;
    std::filesystem::path location;
};

/// A file read as it stands: a plain ".json" table, a ".txt" or an ".xml".
class TextAsset : public Asset {
public:
    std::string text;
};

/// A ".scene.json" file. It holds nothing: a scene is built afresh each time it is loaded.
class SceneAsset : public Asset {};

/// Every file under "AssetBundles" in the content folder, loaded on first use and kept for the run.
/// Reach it through `Service<AssetStore>()`. What a file loads as follows from its suffix:
///
///   x.template.json    a GameObject outside the world
///   x.scene.json       a SceneAsset
///   x.part.json        nothing: it is only there to be included
///   x.<other>.json     the asset whose "kind" it gives
///   x.json             a TextAsset
///   anything else      what `RegisterFormat` says
///
/// A reference is a logical name, or a path from the bundles folder if it has a '/'. Files of different types may
/// share a name.
class AssetStore {
public:
    static constexpr std::string_view BUNDLES_FOLDER = "AssetBundles";

    /// Teaches every store of this process a suffix. Call it where the type is registered.
    static void RegisterFormat(std::string suffix, const Type& type, Ref<Asset> (*load)(const AssetFile&));

    /// Lists the files of the content folder. Throws ContentError when it has no bundles folder.
    void Open(const std::filesystem::path& contentFolder);
    const std::filesystem::path& contentFolder() const { return m_ContentFolder; }

    /// In path order.
    const std::vector<AssetFile>& files() const { return m_Files; }
    /// What the file loads as, without loading it; null for a file that is no asset.
    const Type* TypeOfFile(const AssetFile& file);
    /// Null when there is none. Throws ContentError when the name fits several.
    const AssetFile* FindFile(std::string_view reference, const Type& wanted);

    /// Throws ContentError for a damaged file.
    Ref<Object> Load(const AssetFile& file);

    /// None when there is no such asset. Throws ContentError for a damaged file.
    template <class T>
    Ref<T> Load(std::string_view reference) {
        const AssetFile* file = FindFile(reference, TypeOf<T>());
        return file ? Load(*file).template As<T>() : nullptr;
    }

    /// Changes to the scene at the end of a frame; see `World::ChangeScene`.
    Ref<SceneRequest> LoadScene(std::string name);

    /// A content file's JSON as written, before its includes are expanded. `reference` names any file with a
    /// two-part suffix. Throws ContentError.
    std::pair<const AssetFile*, const Json*> ReadIncluded(std::string_view reference);

private:
    std::vector<const AssetFile*> Candidates(std::string_view reference) const;
    const Json& ReadJson(const AssetFile& file);
    const Type* KindOf(const Json& json, int depth);
    Ref<Object> Read(const AssetFile& file);

    std::filesystem::path m_ContentFolder;
    std::vector<AssetFile> m_Files;
    std::multimap<std::string, const AssetFile*, std::less<>> m_ByReference;
    std::map<const AssetFile*, std::shared_ptr<const Json>> m_Documents;
    /// A file that is being loaded has an empty entry.
    std::map<const AssetFile*, Ref<Object>> m_Loaded;
};

/// The whole file. Throws ContentError when it can't be read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace Engine
