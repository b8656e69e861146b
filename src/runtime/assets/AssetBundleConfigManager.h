#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/assets/AssetStore.h"
#include "foundation/Singleton.h"

namespace QuilloTools {

/// The asset catalogue: which bundle holds the asset of a logical name. It is made from the files that the
/// `AssetStore` found, so nobody keeps it by hand.
///
/// An asset is named bare ("boss"), with its extension ("boss.json"), or by its full path with or without the
/// extension. A full path is `ABConfig::head` followed by the path under the bundles folder. An extension begins at
/// the file name's first dot: ".template.json".
class AssetBundleConfigManager : public Singleton<AssetBundleConfigManager> {
public:
    enum class Tag { None, JsonConfig, Folder };

    /// The type of a scene's entry.
    using DefaultAsset = SceneAsset;

    /// One file or folder.
    struct ABConfig {
        static constexpr std::string_view head = "Assets/Static Resources/";

        /// What it loads as; null for a folder and for a file that is no asset.
        const Type* type() const;

        std::string GetDirectory() const;
        std::string GetFullAssetPath() const;
        std::string GetFullAssetPathWithoutExtension() const;
        std::string GetRelAssetPathWithoutExtension() const;
        std::string ToString() const;

        std::string abName;
        std::string directory; ///< From the bundles folder; empty for that folder itself.
        std::string fileName;  ///< Without the extension.
        std::string extension; ///< With its dot; empty for a folder.
        Tag tag = Tag::None;
    };

    AssetBundleConfigManager();

    /// The first entry of that name that is a `type`, or null. A name that no entry has is logged as a warning.
    const ABConfig* Get(std::string_view assetPath, const Type& type) const;
    template <class T = Object>
    const ABConfig* Get(std::string_view assetPath) const {
        return Get(assetPath, TypeOf<T>());
    }

    /// Looks at the file name alone, and logs nothing.
    bool Contains(std::string_view key) const;
    /// Every entry with the key's file name; null, with a warning, when there is none.
    const std::vector<ABConfig>* GetList(std::string_view key) const;
    std::vector<const ABConfig*> GetAllABConfig(const std::function<bool(const ABConfig&)>& condition) const;
    /// The full paths of a folder's files and sub-folders, in name order; none unless the full path is a folder's.
    std::optional<std::vector<std::string>> GetAssetPathsInFolder(std::string_view folderPath) const;

    /// `extension` and `fullName` are empty when the request gave none.
    static bool Judge(const ABConfig& entry, const Type& type, std::string_view extension, std::string_view fullName);
    /// The logical name in a path: "Assets/Static Resources/fx/spark.template.json" gives "spark".
    static std::string_view NameOf(std::string_view assetPath);

    /// By logical name. Within a name, files come in path order, and folders after them.
    std::map<std::string, std::vector<ABConfig>, std::less<>> dict;

private:
    void Add(std::string_view path, Tag tag);
};

} // namespace QuilloTools
