#include "engine/assets/AssetStore.h"

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/SceneFile.h"
#include "engine/core/Errors.h"
#include "engine/core/Service.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr std::string_view TEMPLATE_SUFFIX = "template.json";
constexpr std::string_view PART_SUFFIX = "part.json";

struct Format {
    const Type* type;
    Ref<Asset> (*load)(const AssetFile&);
};

Ref<Asset> LoadText(const AssetFile& file) {
    const Ref<TextAsset> asset = Make<TextAsset>();
    asset->text = ReadFile(file.location);
    return asset;
}

Ref<Asset> LoadSceneAsset(const AssetFile&) {
    return Make<SceneAsset>();
}

std::map<std::string, Format>& Formats() {
    static std::map<std::string, Format> formats = {
        {"json", {&TypeOf<TextAsset>(), LoadText}},
        {"txt", {&TypeOf<TextAsset>(), LoadText}},
        {"xml", {&TypeOf<TextAsset>(), LoadText}},
        {"scene.json", {&TypeOf<SceneAsset>(), LoadSceneAsset}},
    };
    return formats;
}

const Format* FormatOf(const AssetFile& file) {
    const auto found = Formats().find(file.suffix);
    return found == Formats().end() ? nullptr : &found->second;
}

bool IsDocument(const AssetFile& file) {
    return file.suffix.ends_with(".json");
}

AssetFile DescribeFile(const std::filesystem::path& location, const std::filesystem::path& bundlesFolder) {
    const std::string fileName = location.filename().string();
    const std::size_t dot = fileName.find('.');
    AssetFile file;
    file.name = fileName.substr(0, dot);
    file.suffix = dot == std::string::npos ? "" : fileName.substr(dot + 1);
    file.path = location.lexically_relative(bundlesFolder).generic_string();
    file.bundle = file.path.substr(0, file.path.find('/'));
    file.location = location;
    return file;
}

const AssetFile* OnlyOne(const std::vector<const AssetFile*>& files, std::string_view reference) {
    if (files.size() > 1)
        throw ContentError(fmt::format("\"{}\" could be {} or {}", reference, files[0]->path, files[1]->path));
    return files.empty() ? nullptr : files.front();
}

} // namespace

void AssetStore::RegisterFormat(std::string suffix, const Type& type, Ref<Asset> (*load)(const AssetFile&)) {
    Formats()[std::move(suffix)] = {&type, load};
}

void AssetStore::Open(const std::filesystem::path& contentFolder) {
    const std::filesystem::path bundlesFolder = contentFolder / BUNDLES_FOLDER;
    if (std::error_code error; !std::filesystem::is_directory(bundlesFolder, error))
        throw ContentError(fmt::format("There is no content in {}", contentFolder.string()));

    *this = {};
    m_ContentFolder = contentFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bundlesFolder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            m_Files.push_back(DescribeFile(entry.path(), bundlesFolder));
    }
    std::ranges::sort(m_Files, {}, &AssetFile::path);
    for (const AssetFile& file : m_Files) {
        m_ByReference.emplace(file.name, &file);
        m_ByReference.emplace(file.path, &file);
        if (file.path != file.bundle)
            m_ByReference.emplace(file.name + '.' + file.suffix, &file);
    }
}

const Type* AssetStore::TypeOfFile(const AssetFile& file) {
    if (const Format* format = FormatOf(file))
        return format->type;
    if (file.suffix == TEMPLATE_SUFFIX)
        return &TypeOf<GameObject>();
    return IsDocument(file) && file.suffix != PART_SUFFIX ? KindOf(ReadJson(file), 0) : nullptr;
}

const Type* AssetStore::KindOf(const Json& json, int depth) {
    constexpr int deepest = 16;
    if (const auto kind = json.find("kind"); kind != json.end() && kind->is_string())
        return TypeRegistry::Find(kind->get_ref<const std::string&>());
    if (const auto base = json.find("include"); base != json.end() && base->is_string() && depth < deepest)
        return KindOf(*ReadIncluded(base->get_ref<const std::string&>()).second, depth + 1);
    return nullptr;
}

const AssetFile* AssetStore::FindFile(std::string_view reference, const Type& wanted) {
    std::vector<const AssetFile*> files = Candidates(reference);
    std::erase_if(files, [&](const AssetFile* file) {
        const Type* type = TypeOfFile(*file);
        return !type || !type->Is(wanted);
    });
    return OnlyOne(files, reference);
}

Ref<Object> AssetStore::Load(const AssetFile& file) {
    const auto [entry, isNew] = m_Loaded.try_emplace(&file);
    if (!isNew && !entry->second)
        throw ContentError(fmt::format("{} refers to itself", file.path));
    if (isNew) {
        try {
            entry->second = Read(file);
        } catch (...) {
            m_Loaded.erase(entry);
            throw;
        }
    }
    return entry->second;
}

Ref<Object> AssetStore::Read(const AssetFile& file) {
    if (const Format* format = FormatOf(file)) {
        const Ref<Asset> asset = format->load(file);
        asset->setName(file.name);
        return asset;
    }
    if (file.suffix == TEMPLATE_SUFFIX)
        return BuildTemplate(ReadJson(file), file.path, file.name);
    return BuildAsset(ReadJson(file), file.path, file.name);
}

Ref<SceneRequest> AssetStore::LoadScene(std::string name) {
    return World::ChangeScene(name, [name] {
        AssetStore& store = Service<AssetStore>();
        const AssetFile* file = store.FindFile(name, TypeOf<SceneAsset>());
        if (!file)
            throw ContentError("there is no such file");
        return BuildScene(store.ReadJson(*file), file->path);
    });
}

std::pair<const AssetFile*, const Json*> AssetStore::ReadIncluded(std::string_view reference) {
    std::vector<const AssetFile*> files = Candidates(reference);
    std::erase_if(files, [](const AssetFile* file) { return !IsDocument(*file); });
    const AssetFile* file = OnlyOne(files, reference);
    if (!file)
        throw ContentError(fmt::format("there is no file \"{}\" to include", reference));
    return {file, &ReadJson(*file)};
}

std::vector<const AssetFile*> AssetStore::Candidates(std::string_view reference) const {
    std::vector<const AssetFile*> files;
    for (auto [entry, end] = m_ByReference.equal_range(reference); entry != end; ++entry)
        files.push_back(entry->second);
    return files;
}

const Json& AssetStore::ReadJson(const AssetFile& file) {
    std::shared_ptr<const Json>& document = m_Documents[&file];
    if (!document)
        document = std::make_shared<const Json>(ParseJson(ReadFile(file.location), file.path));
    return *document;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (std::error_code error; !file || std::filesystem::is_directory(path, error))
        throw ContentError(fmt::format("Can't read {}", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace Engine
