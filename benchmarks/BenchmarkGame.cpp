/*
 * Steers the game by text commands to its driver, makes temporary folders for saves, and reads the
 * allocator's totals.
 */
#include "BenchmarkGame.h"

#include <malloc.h>
#include <unistd.h>

#include <stdexcept>

#include "foundation/utils/StringUtils.h"

namespace GameLogic {

BenchmarkGame::BenchmarkGame(const std::filesystem::path& savesFolder, Output output)
    : Driver({.game = {.savesFolder = savesFolder}, .isStrict = true}, std::move(output)) {
    Run("set Account/IsNew false");
}

void BenchmarkGame::Play(std::string_view script) {
    for (const std::string& line : QuilloTools::StringUtils::Split(script, '\n'))
        Run(line);
}

void BenchmarkGame::EnterBattle(int song, int difficulty) {
    Run(fmt::format("set Account/SelectedMusicIndex {}", song));
    Run(fmt::format("set Account/SelectedDifficulty {}", difficulty));
    Play("raise Game/BattleStart\nuntil scene GameMain");
}

SavesFolder::SavesFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlaine-benchmark-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so pattern then names the new folder.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("No folder for the saves: " + pattern);
    m_Path = pattern;
}

SavesFolder::~SavesFolder() {
    // Receives a failed removal as a code, since an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out the blocks malloc mapped separately, so hblkhd adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

} // namespace GameLogic
