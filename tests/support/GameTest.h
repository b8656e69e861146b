#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/Driver.h"

namespace GameLogic {

/// The whole game with its real content, on the headless host. A test plays it with the driver's commands and looks
/// at it through the game's own classes. The test fails if an error is logged that it does not take.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    /// Starts the game with `m_Options` and runs its first frame. A game that is running is shut down first, so with
    /// a saves folder this is a player coming back.
    void StartGame();
    void StopGame();
    /// Gives the games of this test a saves folder, which goes with the test. Call it before the first one starts.
    void KeepSaves();

    /// Runs driver commands, one to a line, after starting the game if need be. A failed command ends the test.
    void Play(std::string_view script);

    Drive::Driver& driver();
    Engine::HeadlessHost& host() { return driver().host(); }

    /// The driver's lines of output since they were last taken.
    std::vector<std::string> TakeOutput() { return std::exchange(m_Output, {}); }
    std::vector<std::string> TakeErrors() { return driver().TakeErrors(); }

    Drive::DriverOptions m_Options;

private:
    std::filesystem::path m_KeptSaves;
    std::vector<std::string> m_Output;
    std::optional<Drive::Driver> m_Driver;
};

} // namespace GameLogic
