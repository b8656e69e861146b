/*
 * Reads the options, then feeds the script to a Driver line by line until it ends or a line fails.
 * What the driver writes goes to standard output and errors go to standard error, with an exit
 * code of 0 or 1 to match. The options must be complete before Play, which builds the driver from
 * them.
 */
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "driver/Driver.h"

namespace Drive {
namespace {

// Only binds the options to their fields; these are filled in during parsing, so `options` has to
// outlive it.
void AddDriverOptions(CLI::App& command, DriverOptions& options) {
    HeadlessOptions& host = options.host;
    AddGameOptions(command, options.game, host.width, host.height);
    command.add_option("--fps", host.frameRate, "Frames a second, whatever the game asks for")
        ->check(CLI::Range(1, 1000));
    command.add_option("--seed", options.game.seed, "The random seed");
    command.add_option("--record", options.recording, "Write what the mixer plays")->type_name("FILE.wav");
    command.add_option("--scene", options.game.firstScene, "The scene to start in");
    command.add_flag("--strict", options.isStrict, "Fail when an error is logged");

    const auto readDate = [&](const std::string& text) {
        // A date that cannot be read ends the parsing with a usage error, before any game is
        // started.
        const std::optional<DateTime> date = DateTime::TryParse(text);
        if (!date)
            throw CLI::ValidationError("--date", "write it as 2030-01-01T12:00:00");
        host.startTime = *date;
    };
    command.add_option_function<std::string>("--date", readDate, "The local time at the start");

    const auto readLanguage = [&](const std::string& name) {
        const std::map<std::string, SystemLanguage> languages{
            {"English", SystemLanguage::English},
            {"Japanese", SystemLanguage::Japanese},
            {"ChineseS", SystemLanguage::ChineseSimplified},
            {"ChineseSimplified", SystemLanguage::ChineseSimplified},
            {"ChineseT", SystemLanguage::ChineseTraditional},
            {"ChineseTraditional", SystemLanguage::ChineseTraditional},
        };
        // An unknown name is no error: "French" gives Other.
        host.language = languages.contains(name) ? languages.at(name) : SystemLanguage::Other;
    };
    command.add_option_function<std::string>("--language", readLanguage,
                                             "The system's: English, Japanese, ChineseS, ChineseT or any other");
}

void Play(const DriverOptions& options, std::istream& script) {
    Driver driver(options, [](const std::string& line) { std::cout << line << '\n'; });
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counts every line from 1, blank ones too, so that the number in an error matches the
        // script.
        ++number;
        try {
            driver.Run(line);
        } catch (const CommandError& error) {
            // Only a CommandError gains the line number; other exceptions reach main as they are.
            throw CommandError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

} // namespace
} // namespace Drive

int main(int argc, char** argv) {
    Drive::DriverOptions options;
    std::string scriptFile;
    CLI::App command("Plays Vorlaine from a script, with no window and a simulated clock. See docs/driver.md.");
    command.add_option("script", scriptFile, "Standard input if absent")->check(CLI::ExistingFile);
    Drive::AddDriverOptions(command, options);
    // Returns from main by itself after a bad option or a request for help.
    CLI11_PARSE(command, argc, argv);

    try {
        // Without a script name this stream stays unopened and standard input is read instead.
        std::ifstream file(scriptFile);
        Drive::Play(options, scriptFile.empty() ? std::cin : file);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vorlaine-drive: " << error.what() << '\n';
        return 1;
    }
}
