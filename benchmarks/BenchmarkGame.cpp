#include "BenchmarkGame.h"

#include <malloc.h>

#include "foundation/utils/StringUtils.h"

namespace GameLogic {

BenchmarkGame::BenchmarkGame(const std::filesystem::path& savesFolder)
    : Driver({.game = {.savesFolder = savesFolder}, .isStrict = true}, [](const std::string&) {}) {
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

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

} // namespace GameLogic
