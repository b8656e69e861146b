/*
 * Builds a catalogue of the bundle files and their folders once, then answers lookups from it.
 * Paths are split the same way when entries are added and when they are asked for, so both sides
 * arrive at the same key. A lookup takes the entries under that key and narrows them by extension,
 * path and type. The entry pointers it hands out lead into `dict` and hold only while that map is
 * left unchanged.
 */
#include "runtime/assets/AssetBundleConfigManager.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "runtime/assets/AssetBundle.h"

namespace QuilloTools {

namespace {

using ABConfig = AssetBundleConfigManager::ABConfig;

/// "folder/" + "name" + ".extension"; the first and the last may be empty.
struct PathParts {
    // "fx/spark.template.json" splits into "fx/", "spark" and ".template.json". Without a slash,
    // `rfind` gives `npos`, and adding 1 wraps it to 0, so the folder is empty. The parts are
    // views and must not outlive the text of the path.
    explicit PathParts(std::string_view path) {
        folder = path.substr(0, path.rfind('/') + 1);
        path.remove_prefix(folder.size());
        name = path.substr(0, path.find('.'));
        extension = path.substr(name.size());
    }

    std::string_view folder;
    std::string_view name;
    std::string_view extension;
};

} // namespace

// The type is not stored in the entry: each call finds the file again and asks the store, so
// building the catalogue reads no types.
const Type* ABConfig::type() const {
    if (tag == Tag::Folder)
        return nullptr;
    const AssetFile* file = AssetBundle::FindFile(GetFullAssetPath());
    return file ? AssetBundle::TypeOfFile(*file) : nullptr;
}

std::string ABConfig::GetDirectory() const {
    return std::string(head) + directory;
}

std::string ABConfig::GetFullAssetPath() const {
    return GetFullAssetPathWithoutExtension() + extension;
}

std::string ABConfig::GetFullAssetPathWithoutExtension() const {
    return std::string(head) + GetRelAssetPathWithoutExtension();
}

std::string ABConfig::GetRelAssetPathWithoutExtension() const {
    // Without this case, a file directly in the bundles folder would get a path with a doubled
    // slash.
    return directory.empty() ? fileName : directory + '/' + fileName;
}

std::string ABConfig::ToString() const {
    // Indexed by the tag's value, so the order must follow the `Tag` enumeration.
    constexpr std::string_view TAG_NAMES[] = {"None", "JsonConfig", "Folder"};
    const Type* assetType = type();
    return fmt::format("ABName : {}\nFullName : {}\nType : {}\nTag : {}", abName, GetFullAssetPath(),
                       assetType ? assetType->name() : "", TAG_NAMES[static_cast<int>(tag)]);
}

AssetBundleConfigManager::AssetBundleConfigManager() {
    // Many files share a folder, and the set keeps each one once and in order. Its views point
    // into the store's own paths.
    std::set<std::string_view> folders;
    for (const AssetFile& file : Service<AssetStore>().files()) {
        // A "part.json" file gets no entry, but its folders are still collected below.
        if (file.suffix != "part.json")
            Add(file.path, file.suffix == "json" ? Tag::JsonConfig : Tag::None);
        // "fx/ui/spark.json" yields the folders "fx" and "fx/ui".
        for (size_t end = file.path.find('/'); end != std::string::npos; end = file.path.find('/', end + 1))
            folders.insert(std::string_view(file.path).substr(0, end));
    }
    for (const std::string_view folder : folders)
        Add(folder, Tag::Folder);
}

// The bundle is the first segment of the path. A folder keeps its whole last segment as file name,
// dots included, but is filed under the part before the first dot: "fx/v1.2" has the file name
// "v1.2" and the key "v1", which is also what `NameOf` gives for a request.
void AssetBundleConfigManager::Add(std::string_view path, Tag tag) {
    const PathParts parts(path);
    ABConfig entry;
    entry.abName = path.substr(0, path.find('/'));
    entry.directory = parts.folder.substr(0, parts.folder.rfind('/'));
    entry.fileName = tag == Tag::Folder ? path.substr(parts.folder.size()) : parts.name;
    entry.extension = tag == Tag::Folder ? "" : parts.extension;
    entry.tag = tag;
    dict[std::string(parts.name)].push_back(std::move(entry));
}

const ABConfig* AssetBundleConfigManager::Get(std::string_view assetPath, const Type& type) const {
    const std::vector<ABConfig>* entries = GetList(assetPath);
    if (!entries)
        return nullptr;
    const PathParts parts(assetPath);
    const auto found = std::ranges::find_if(*entries, [&](const ABConfig& entry) {
        // A request without a folder passes an empty full name, which makes `Judge` skip the path
        // comparison: "boss.json" matches in whichever folder it lies.
        return Judge(entry, type, parts.extension, parts.folder.empty() ? "" : assetPath);
    });
    return found == entries->end() ? nullptr : &*found;
}

bool AssetBundleConfigManager::Judge(const ABConfig& entry, const Type& type, std::string_view extension,
                                     std::string_view fullName) {
    if (!extension.empty() && entry.extension != extension)
        return false;
    // The request's own extension is appended, so a full path matches both with and without one.
    if (!fullName.empty() && entry.GetFullAssetPathWithoutExtension().append(extension) != fullName)
        return false;
    // A folder has no type, so it can be found only by a request for any `Object`.
    if (&type == &TypeOf<Object>())
        return true;
    const Type* entryType = entry.type();
    return entryType && entryType->Is(type);
}

bool AssetBundleConfigManager::Contains(std::string_view key) const {
    return !key.empty() && dict.contains(NameOf(key));
}

const std::vector<ABConfig>* AssetBundleConfigManager::GetList(std::string_view key) const {
    // An empty key gives null without a warning, unlike a name that isn't in the catalogue.
    if (key.empty())
        return nullptr;
    if (const auto found = dict.find(NameOf(key)); found != dict.end())
        return &found->second;
    Log::Warning("Can no find asset bundle config of name : {}", NameOf(key));
    return nullptr;
}

std::vector<const ABConfig*> AssetBundleConfigManager::GetAllABConfig(
    const std::function<bool(const ABConfig&)>& condition) const {
    std::vector<const ABConfig*> found;
    for (const auto& [name, entries] : dict) {
        for (const ABConfig& entry : entries) {
            if (condition(entry))
                found.push_back(&entry);
        }
    }
    return found;
}

std::optional<std::vector<std::string>> AssetBundleConfigManager::GetAssetPathsInFolder(
    std::string_view folderPath) const {
    // The folder itself must have an entry first. That separates an unknown folder, which gives
    // none, from one that holds nothing but "part.json" files, which gives an empty list.
    const std::vector<ABConfig>* entries = GetList(folderPath);
    const auto isThatFolder = [&](const ABConfig& entry) {
        return entry.tag == Tag::Folder && entry.GetFullAssetPath() == folderPath;
    };
    if (!entries || std::ranges::none_of(*entries, isThatFolder))
        return std::nullopt;

    std::vector<std::string> paths;
    // The directory must be equal, so what lies deeper is not included; a sub-folder appears as
    // one entry.
    for (const ABConfig* member : GetAllABConfig([&](const auto& entry) { return entry.GetDirectory() == folderPath; }))
        paths.push_back(member->GetFullAssetPath());
    return paths;
}

std::string_view AssetBundleConfigManager::NameOf(std::string_view assetPath) {
    return PathParts(assetPath).name;
}

} // namespace QuilloTools
