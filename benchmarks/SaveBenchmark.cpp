#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "BenchmarkGame.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Json.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/JsonUtils.h"

// A player whose save holds one very long list comes back to the game, once with the list as the game wrote it and
// once with one value in it that the game can't hold. Mending that value should cost about what reading the list
// costs, not minutes.

namespace GameLogic {
namespace {

using namespace Engine;
using QuilloTools::JsonUtils::Deserialize;
using QuilloTools::JsonUtils::Serialize;

/// More than 32 bits, so that no field of the game holds it.
constexpr std::int64_t ODD_VALUE = std::int64_t{1} << 40;

constexpr std::string_view TO_THE_MENU = "until clickable BtnStart\nclick BtnStart\nuntil scene UISystem";

/// A list of the player data that a long-kept save makes long.
struct LongList {
    std::string_view path;
    /// One element, as the driver's `set` writes it.
    std::string_view element;
    /// How many elements the game holds once it has read the list.
    std::size_t (*length)(std::string_view path);
};

template <class Element>
std::size_t LengthOf(std::string_view path) {
    return QuilloTools::PlayerData::GetList<Element>(path)->items.size();
}

/// The game itself saves the list, so that it is written as a player's game would write it.
void SaveALongList(const std::filesystem::path& folder, const LongList& list, int count) {
    std::string elements;
    for (int index = 0; index < count; ++index)
        elements += fmt::format("{}{}", index == 0 ? "" : ", ", list.element);
    BenchmarkGame game(folder);
    game.Run(fmt::format("set {} [{}]", list.path, elements));
    game.Play("raise Game/Save\nwait 0.1");
}

/// Adds the odd value to the saved list, as a player editing the file might.
void AddTheOddValue(const std::filesystem::path& folder, std::string_view path) {
    const auto [name, key] = QuilloTools::DataManager::SplitPath(path);
    Preferences preferences;
    preferences.Open(folder);
    Json entry = ParseCbor(Deserialize<Bytes>(preferences.GetString(name)), name);
    entry.at(key).at("value").at("result").at("items").push_back(ODD_VALUE);
    preferences.SetString(name, Serialize(Json::to_cbor(entry)));
    preferences.Flush();
}

struct Start {
    double seconds = 0;
    double peakMegabytes = 0;
    std::size_t length = 0;
    std::vector<std::string> warnings;
};

/// From the start of the program to the menu, which reads every list of the player data.
Start StartToMenu(const std::filesystem::path& folder, const LongList& list) {
    Start start;
    ResetHeapCount();
    const auto began = std::chrono::steady_clock::now();
    BenchmarkGame game(folder, [&](const std::string& line) {
        if (line.find(R"("log":"warning")") != std::string::npos)
            start.warnings.push_back(line);
    });
    game.Play(TO_THE_MENU);
    start.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    start.peakMegabytes = HeapPeakMegabytes();
    start.length = list.length(list.path);
    return start;
}

/// What makes a figure of no use: a save that was not read as it was written, or a warning that is missing or more.
/// The odd save is warned of once, and of the copy kept of it as the mend is written at that start.
std::string ProblemOf(const Start& clean, const Start& odd, const LongList& list, std::size_t count) {
    if (clean.length != count || odd.length != count)
        return fmt::format("{} held {} and {} elements, not {}", list.path, clean.length, odd.length, count);
    if (!clean.warnings.empty())
        return "The clean save was warned of: " + clean.warnings.front();
    const bool isWarnedOnce = odd.warnings.size() == 2 && odd.warnings[0].find(list.path) != std::string::npos &&
                              odd.warnings[1].find("preferences.json.damaged-1") != std::string::npos;
    if (!isWarnedOnce)
        return fmt::format("The odd save gave {} warnings, not one of {} and one of its copy", odd.warnings.size(),
                           list.path);
    return {};
}

/// The argument is the length of the list.
void MendingALargeSave(benchmark::State& state, LongList list) {
    const auto count = static_cast<int>(state.range());
    for (auto _ : state) {
        const SavesFolder folder;
        SaveALongList(folder.path(), list, count);
        // The first start deals the tasks, and saves them; the player who is timed has played before.
        StartToMenu(folder.path(), list);
        const Start clean = StartToMenu(folder.path(), list);
        AddTheOddValue(folder.path(), list.path);
        const Start odd = StartToMenu(folder.path(), list);

        state.counters["s_clean"] = clean.seconds;
        state.counters["s_odd"] = odd.seconds;
        state.counters["odd_over_clean"] = odd.seconds / clean.seconds;
        state.counters["MB_peak_clean"] = clean.peakMegabytes;
        state.counters["MB_peak_odd"] = odd.peakMegabytes;
        if (const std::string problem = ProblemOf(clean, odd, list, count); !problem.empty())
            return state.SkipWithError(problem.c_str());
    }
}

/// Unlocked albums are numbers; the odd one is a number too large.
BENCHMARK_CAPTURE(MendingALargeSave, albums, LongList{"Account/UnlockAlbums", "0", LengthOf<int>})
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
/// Notices of a task done, which a player who never opens the post keeps; the odd one is a number where a notice
/// belongs.
BENCHMARK_CAPTURE(MendingALargeSave, notices,
                  LongList{"Account/Messages", R"({"record": {"type": "task", "uid": "1-1-1"}})",
                           LengthOf<Ref<QuilloTools::IData>>})
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace GameLogic
