/*
 * Runs script commands against a headless game and writes answers, events and log lines as JSON.
 * `Run` splits a line, looks its command up in a table that the `Add...` functions fill, and puts
 * the line in front of any error that comes out. Log lines arrive through the sink set in the
 * constructor, from the game's start until its shutdown has ended.
 */
#include "driver/Driver.h"

#include <nlohmann/json.hpp>

#include "driver/commands/Commands.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundWriter.h"
#include "engine/core/Numbers.h"
#include "engine/core/Service.h"
#include "engine/platform/Application.h"

namespace Drive {
namespace {

constexpr Milliseconds LONGEST_WAIT = 300'000;

} // namespace

Driver::Driver(const DriverOptions& options, Output output)
    : m_Output(std::move(output)),
      m_IsStrict(options.isStrict),
      m_Host(options.host),
      m_LogCapture{Log::SetSink([this](LogLevel level, std::string_view text) { OnLog(level, text); })} {
    // Set before the game exists. The bound call owns its `SoundWriter`, which thus lives as long
    // as the speaker function.
    if (!options.recording.empty())
        m_Host.speaker = std::bind_front(&SoundWriter::Write, SoundWriter(options.recording, Mixer::SAMPLE_RATE));

    m_Game.emplace(options.game);
    AddTimeCommands(*this);
    AddBusCommands(*this);
    AddInputCommands(*this);
    AddUiCommands(*this);
    AddPlatformCommands(*this);
    AddBattleCommands(*this);
    AddPerformCommand(*this);
    AddMonkeyCommand(*this);
    // The first scene arrives at the end of the first frame, and the second lays it out and draws it: only then has
    // the player seen it, and can a script find its controls where they are.
    m_Host.RunFrame();
    m_Host.RunFrame();
}

// The body runs before the members are destroyed, and `m_Game`, declared last, goes first: its
// last log lines still find the sink, the output and the host.
Driver::~Driver() {
    // Asking for the battle during the shutdown would bring it back to life.
    battleClock = [] { return std::nullopt; };
}

void Driver::Run(std::string_view line) {
    Arguments arguments(line);
    if (arguments.empty())
        return;
    try {
        TakeCommand(arguments)(arguments);
        // Checked after the command has run, so its effects have already happened when this fails.
        if (!arguments.empty())
            throw CommandError("there are too many arguments");
        if (m_IsStrict && !m_Errors.empty())
            throw CommandError("an error was logged: " + m_Errors.front());
    } catch (const std::exception& error) {
        throw CommandError(fmt::format("{}: {}", TrimBlanks(line), error.what()));
    }
}

std::vector<std::string> Driver::TakeErrors() {
    return std::exchange(m_Errors, {});
}

void Driver::Add(std::string name, Command command) {
    m_Commands[std::move(name)] = std::move(command);
}

void Driver::Write(const Json& object) {
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw on
    // it.
    m_Output(object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Driver::Report(const Json& object) {
    // Falls back on the host's time while there is no clock service. Milliseconds become seconds:
    // 1500 is written as 1.5.
    const Clock* clock = PeekService<Clock>();
    Json line{{"time", static_cast<double>(clock ? clock->now() : m_Host.now()) / 1000}};
    if (const std::optional<Milliseconds> reading = battleClock())
        line["clock"] = *reading;
    line.update(object);
    Write(line);
}

void Driver::RunUntil(const std::function<bool()>& isDone) {
    const Milliseconds deadline = m_Host.now() + LONGEST_WAIT;
    while (!isDone()) {
        if (Service<Application>().isQuitting())
            throw CommandError("the game has quit");
        if (m_Host.now() >= deadline)
            throw CommandError(fmt::format("it did not happen within {} s", LONGEST_WAIT / 1000));
        m_Host.RunFrame();
    }
}

const Driver::Command& Driver::TakeCommand(Arguments& arguments) const {
    const std::string verb = arguments.TakeWord();
    // Two-word names are tried first: for `until event X` the verb is `until`, the name `until
    // event` fits it, and `TakeIf` uses up `event`. If no second word matches, the verb is looked
    // up by itself.
    for (const auto& [name, command] : m_Commands) {
        if (name.starts_with(verb + ' ') && arguments.TakeIf(name.substr(verb.size() + 1)))
            return command;
    }
    const auto found = m_Commands.find(verb);
    if (found == m_Commands.end())
        throw CommandError("there is no such command");
    return found->second;
}

void Driver::OnLog(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error)
        m_Errors.emplace_back(text);
    const char* name = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    Report({{"log", name}, {"text", text}});
}

} // namespace Drive
