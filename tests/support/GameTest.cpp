/*
 * Starts, plays and stops the whole game through one optional driver, created on first use. What
 * the driver writes gathers in `m_Output`, which outlives it, so the shutdown can be checked too.
 */
#include "support/GameTest.h"

#include <sstream>

namespace GameLogic {

GameTest::~GameTest() {
    StopGame();
    if (!m_KeptSaves.empty())
        std::filesystem::remove_all(m_KeptSaves);
}

void GameTest::KeepSaves() {
    std::string folder = testing::TempDir() + "vorlaine-saves-XXXXXX";
    m_KeptSaves = mkdtemp(folder.data());
    m_Options.game.savesFolder = m_KeptSaves;
}

void GameTest::StartGame() {
    StopGame();
    m_Driver.emplace(m_Options, [this](const std::string& line) { m_Output.push_back(line); });
}

void GameTest::StopGame() {
    // Needed before `TakeErrors`, which goes through `driver()` and would start a game just to
    // stop it.
    if (!m_Driver)
        return;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // The driver's error list goes with the driver, so errors of the shutdown are looked for in
    // the lines written from here on.
    const size_t linesBefore = m_Output.size();
    m_Driver.reset();
    for (size_t i = linesBefore; i < m_Output.size(); ++i)
        EXPECT_THAT(m_Output[i], testing::Not(testing::HasSubstr(R"("log":"error")"))) << "while shutting down";
}

void GameTest::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);)
        driver().Run(line);
}

Drive::Driver& GameTest::driver() {
    if (!m_Driver)
        StartGame();
    return *m_Driver;
}

} // namespace GameLogic
