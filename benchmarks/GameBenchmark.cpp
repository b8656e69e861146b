#include <algorithm>
#include <chrono>
#include <functional>
#include <span>

#include "BenchmarkGame.h"
#include "engine/scene/FrameLoop.h"

namespace GameLogic {
namespace {

using namespace Engine;

constexpr std::string_view WIN = "perform\nuntil event Battle/OnVictory";

/// The lengths of repeated stretches of real time, in milliseconds.
class Laps {
public:
    void Begin() { m_Start = std::chrono::steady_clock::now(); }
    void End() {
        const std::chrono::duration<double, std::milli> lap = std::chrono::steady_clock::now() - m_Start;
        m_Laps.push_back(lap.count());
    }

    void Report(benchmark::State& state) const {
        const std::span<const double> all = m_Laps;
        state.counters["ms_median"] = Percentile(all, 50);
        state.counters["ms_99th"] = Percentile(all, 99);
        state.counters["ms_worst"] = Percentile(all, 100);
        const double firstHalf = Percentile(all.first(all.size() / 2), 50);
        const double secondHalf = Percentile(all.last(all.size() / 2), 50);
        state.counters["ms_first_half"] = firstHalf;
        state.counters["ms_second_half"] = secondHalf;
        // Within a run, since the machine's speed from one run to the next varies more than this.
        state.counters["second_over_first"] = secondHalf / firstHalf;
    }

private:
    static double Percentile(std::span<const double> laps, std::size_t percent) {
        std::vector<double> sorted(laps.begin(), laps.end());
        std::ranges::sort(sorted);
        return sorted.at((sorted.size() - 1) * percent / 100);
    }

    std::chrono::steady_clock::time_point m_Start;
    std::vector<double> m_Laps;
};

void FramesOfTheDensestChart(benchmark::State& state) {
    Laps frames;
    BenchmarkGame game;
    game.EnterBattle();
    FrameLoop::On(FramePhase::Input).Add([&] { frames.Begin(); });
    FrameLoop::On(FramePhase::FrameEnd).Add([&] { frames.End(); });
    for (auto _ : state)
        game.Play("perform");
    frames.Report(state);
}

/// Plays the master chart of a song, and draws each of its frames with `draw`.
void PlayDrawn(int song, const std::function<void(HeadlessHost&)>& draw) {
    BenchmarkGame game;
    game.EnterBattle(song);
    game.host().DrawFrame();
    FrameLoop::On(FramePhase::FrameEnd).Add([&] { draw(game.host()); });
    game.Play("perform");
}

/// The argument is the song. Only the drawing is timed, as a window draws it: a large picture new to a frame is
/// decoded beside it, and is drawn from another size or not at all until that is done. How far the decoding has got
/// depends on the machine, and so would the draw calls; they are counted in a second play whose frames wait for their
/// pictures.
void DrawingABattle(benchmark::State& state) {
    const auto song = static_cast<int>(state.range());
    Laps frames;
    for (auto _ : state) {
        PlayDrawn(song, [&](HeadlessHost& host) {
            frames.Begin();
            host.DrawFrame();
            frames.End();
        });
    }
    frames.Report(state);

    int mostDrawCalls = 0;
    PlayDrawn(song, [&](HeadlessHost& host) {
        mostDrawCalls = std::max(mostDrawCalls, host.DrawFrame(/*waitsForPictures*/ true));
    });
    state.counters["draw_calls"] = mostDrawCalls;
}

void StartToTitle(benchmark::State& state) {
    for (auto _ : state) {
        BenchmarkGame game;
        game.Play("until scene Welcome");
        game.host().DrawFrame();
    }
}

/// Mixing is switched on, so that the song is decoded.
void BuildingABattle(benchmark::State& state) {
    BenchmarkGame game;
    game.host().speaker = [](std::span<const float>) {};
    for (auto _ : state)
        game.EnterBattle();
}

void AWholeSong(benchmark::State& state) {
    double playedSeconds = 0;
    for (auto _ : state) {
        BenchmarkGame game;
        game.EnterBattle();
        game.Play(WIN);
        playedSeconds += static_cast<double>(game.host().now()) / 1000;
    }
    state.counters["song_seconds"] = benchmark::Counter(playedSeconds, benchmark::Counter::kIsRate);
}

void GrowthOverAHundredBattles(benchmark::State& state) {
    constexpr std::string_view endings[] = {
        WIN,
        "until event Battle/OnFail",
        "perform 20000\nraise Game/Restart\nuntil scene GameMain\nperform 5000",
        "perform 30000\nraise Game/Pause\nwait 1",
        "perform 40000",
    };
    constexpr int warmUpBattles = 10;
    for (auto _ : state) {
        BenchmarkGame game;
        double heapAfterWarmUp = 0;
        for (int battle = 1; battle <= 100; ++battle) {
            game.EnterBattle(battle % (BenchmarkGame::LAST_SONG + 1));
            game.Play(endings[battle % std::size(endings)]);
            game.Play("raise Game/Finish\nuntil scene UISystem\nwait 2");
            if (battle == warmUpBattles)
                heapAfterWarmUp = HeapMegabytes();
        }
        state.counters["MB_after_ten"] = heapAfterWarmUp;
        state.counters["MB_grown"] = HeapMegabytes() - heapAfterWarmUp;
    }
}

void Once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(StartToTitle)->Apply(Once);
BENCHMARK(BuildingABattle)->Apply(Once);
BENCHMARK(FramesOfTheDensestChart)->Apply(Once);
BENCHMARK(AWholeSong)->Apply(Once);
// One song for each stage.
BENCHMARK(DrawingABattle)->Arg(4)->Arg(5)->Arg(7)->Apply(Once);
BENCHMARK(GrowthOverAHundredBattles)->Apply(Once);

} // namespace
} // namespace GameLogic
