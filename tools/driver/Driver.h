#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "driver/Arguments.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessHost.h"

namespace Drive {

using namespace Engine;

struct DriverOptions {
    GameLogic::GameOptions game;
    HeadlessOptions host;
    /// A WAV file for what the mixer plays; empty for none.
    std::filesystem::path recording;
    /// Makes a logged error fail the command during which it came.
    bool isStrict = false;
};

/// Plays the real game on the headless host, one command at a time. See docs/driver.md.
class Driver {
public:
    using Command = std::function<void(Arguments&)>;
    /// Takes each line of output, a JSON object.
    using Output = std::function<void(const std::string&)>;

    /// Starts the game and runs its first frame.
    Driver(const DriverOptions& options, Output output);
    ~Driver();

    /// One line of a script. Throws CommandError, whose text names the line.
    void Run(std::string_view line);

    HeadlessHost& host() { return m_Host; }
    /// The errors logged since they were last taken.
    std::vector<std::string> TakeErrors();

    // For the commands.

    /// The name is one word, or two as in "until scene".
    void Add(std::string name, Command command);

    /// Reads the battle's clock; nothing while no battle is in game.
    std::function<std::optional<Milliseconds>()> battleClock = [] { return std::nullopt; };

    /// Writes an answer.
    void Write(const Json& object);
    /// Writes something that happened, after the time and the battle's clock.
    void Report(const Json& object);

    /// Runs frames until the condition holds. Fails after five minutes, or when the game quits.
    void RunUntil(const std::function<bool()>& isDone);

private:
    /// Holds the log for as long as the game lives, its shutdown included.
    struct LogCapture {
        Log::Sink previous;
        ~LogCapture() { Log::SetSink(std::move(previous)); }
    };

    const Command& TakeCommand(Arguments& arguments) const;
    void OnLog(LogLevel level, std::string_view text);

    Output m_Output;
    bool m_IsStrict;
    std::map<std::string, Command> m_Commands;
    std::vector<std::string> m_Errors;
    HeadlessHost m_Host;
    LogCapture m_LogCapture;
    std::optional<GameLogic::Game> m_Game;
};

} // namespace Drive
