#pragma once

#include <benchmark/benchmark.h>
#include <filesystem>

#include "driver/Driver.h"

namespace GameLogic {

/// The whole game on the headless host, for a player who is past the tutorial. A logged error ends the program.
class BenchmarkGame : public Drive::Driver {
public:
    /// The densest chart is this song's master.
    static constexpr int LAST_SONG = 7;
    static constexpr int MASTER = 3;

    /// `savesFolder` holds the preferences between two games; empty keeps them in memory for this one. The driver's
    /// lines of output go to `output`.
    explicit BenchmarkGame(
        const std::filesystem::path& savesFolder = {}, Output output = [](const std::string&) {});

    /// Runs driver commands, one to a line.
    void Play(std::string_view script);
    /// From any scene to the end of the battle's loading.
    void EnterBattle(int song = LAST_SONG, int difficulty = MASTER);
};

/// A folder of the benchmark's own for the preferences, gone with it.
class SavesFolder {
public:
    SavesFolder();
    SavesFolder(const SavesFolder&) = delete;
    ~SavesFolder();

    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

/// What the process has allocated and not freed.
double HeapMegabytes();

/// Starts counting what new hands out. Unlike `HeapMegabytes` the counts cost next to nothing to read.
void ResetHeapCount();
/// The most that new held at once since the reset, above what it held then.
double HeapPeakMegabytes();
/// What new holds now above what it held at the reset.
double HeapHeldMegabytes();

} // namespace GameLogic
