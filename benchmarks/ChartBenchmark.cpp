#include <malloc.h>

#include "BenchmarkGame.h"
#include "battle/judge/JudgeIndex.h"
#include "charts/notes/MusicConfigReader.h"

namespace GameLogic {
namespace {

/// Small enemies on both lanes, spread evenly over 200 s.
std::string ChartOf(int noteCount) {
    constexpr int measureCount = 100;
    std::string notes;
    for (int i = 0; i < noteCount / measureCount / 2; ++i)
        notes += "01";

    std::string text = "#GENRE scene_01\n#BPM 120\n";
    for (int measure = 1; measure <= measureCount; ++measure)
        text += fmt::format("#{0:03}13:{1}\n#{0:03}14:{1}00\n", measure, notes);
    return text;
}

void ReadConvertAndIndexAChart(benchmark::State& state) {
    // The allocator would hand only the larger chart's blocks back to the system after each round, and the comparison
    // would be one of page faults.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);

    const BenchmarkGame game;
    const std::string text = ChartOf(static_cast<int>(state.range()));
    MusicConfigReader& converter = MusicConfigReader::Instance();
    for (auto _ : state) {
        ResetHeapCount();
        converter.bms = iBMSCManager::Parse("benchmark", text, true);
        const JudgeIndex index(converter.GetData("benchmark"));
        state.counters["notes"] = converter.GetDataCount() - 1;
        state.counters["MB"] = HeapHeldMegabytes();
        state.counters["MB_peak"] = HeapPeakMegabytes();
        converter.ClearData();
        converter.bms = nullptr;
    }
}

BENCHMARK(ReadConvertAndIndexAChart)->Arg(2'000)->Arg(20'000)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace GameLogic
