/*
 * Finds chart files by name, reads them as text and hands them to Parse. Load checks the name and
 * the size before it reads, and records in the preferences which charts have been read. LoadAll
 * lists the folder and sends each name through Load, so listing the charts also marks them as
 * read.
 */
#include "charts/file/iBMSCManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "foundation/utils/AssetsUtils.h"
#include "foundation/utils/FileUtils.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/config/SavedEntries.h"

namespace GameLogic {
namespace {

constexpr std::string_view CHART_SUFFIX = ".bms";
// 8 MiB, or 8388608 bytes; a file of exactly that size is still read.
constexpr std::uintmax_t MOST_CHART_BYTES = 8 << 20;

std::filesystem::path ChartFolder() {
    return std::filesystem::path(AssetsUtils::streamingPathServer()) / "map";
}

std::optional<std::string> ReadChartText(const std::string& bmsName) {
    if (!IsSafeFileName(bmsName)) {
        Log::Error("Chart {} is refused: its name leads out of the chart folder", bmsName);
        return std::nullopt;
    }
    const std::filesystem::path file = ChartFolder() / (bmsName + std::string(CHART_SUFFIX));
    // `file_size` throws for a missing file, so that case ends in the handler below, as do
    // exceptions from reading and decoding.
    try {
        if (std::filesystem::file_size(file) <= MOST_CHART_BYTES)
            return AssetsUtils::DecodeText(FileUtils::ReadAllBytes(file));
        Log::Error("Chart {} is refused: the file is too large", bmsName);
    } catch (const std::exception&) {
        Log::Info("{} Not Found!", bmsName);
    }
    return std::nullopt;
}

/// Adds the name to the charts that this device has read, and tells whether it was new.
bool RememberName(const std::string& bmsName) {
    // The list is searched and extended under one key, and saved only when it has grown. The
    // second call for a name therefore returns false.
    constexpr std::string_view key = SavedEntries::chartNames;
    ConfigManager& preferences = ConfigManager::instance();
    ConfigManager::Texts names = preferences.GetObject<ConfigManager::Texts>(key).value_or(ConfigManager::Texts());
    if (std::ranges::find(names, bmsName) != names.end())
        return false;
    names.push_back(bmsName);
    preferences.SaveObject(key, names);
    return true;
}

} // namespace

bool IsSafeFileName(std::string_view name) {
    std::string withSlashes(name);
    // A backslash is an ordinary character in POSIX paths, so without this "a\..\b" would pass as
    // a single component there. Comparing whole components still lets a name such as "a..b"
    // through.
    std::ranges::replace(withSlashes, '\\', '/');
    const std::filesystem::path path(withSlashes);
    const bool climbs = std::find(path.begin(), path.end(), "..") != path.end();
    return !path.has_root_path() && !climbs && name.find('\0') == std::string_view::npos;
}

Ref<iBMSCManager::BMS> iBMSCManager::Load(const std::string& bmsName, bool loadNotes) {
    const std::optional<std::string> text = ReadChartText(bmsName);
    // A chart that can't be read or parsed gives null before its name is remembered, so it still
    // counts as new once it loads.
    const Ref<BMS> chart = text ? Parse(bmsName, *text, loadNotes) : nullptr;
    if (chart)
        chart->info["NEW"] = RememberName(bmsName) ? "True" : "False";
    return chart;
}

std::vector<Ref<iBMSCManager::BMS>> iBMSCManager::LoadAll() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception. Subfolders are not entered, and the suffix must match in case.
    for (const auto& entry : std::filesystem::directory_iterator(ChartFolder(), error)) {
        if (entry.path().extension() == CHART_SUFFIX)
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, so the names are sorted before loading.
    std::ranges::sort(names);

    std::vector<Ref<BMS>> charts;
    for (const std::string& name : names) {
        if (Ref<BMS> chart = Load(name, false))
            charts.push_back(std::move(chart));
    }
    return charts;
}

} // namespace GameLogic
