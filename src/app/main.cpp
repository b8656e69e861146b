/*
 * Reads the options from the command line, opens the host, builds the game on it and lets the host
 * run until it returns. The exit code is 0 after a normal run and 1 after an exception caught
 * here, while CLI11_PARSE returns early with its library's own code.
 */
#include <random>

#include <fmt/core.h>

#include "app/CommandLine.h"
#include "engine/core/Errors.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/platform/desktop/DesktopSystem.h"

int main(int argc, char** argv) {
    GameLogic::GameOptions options{.seed = std::random_device()()};
    Engine::DesktopOptions window{.title = "Vorlaine"};

    CLI::App command("Vorlaine, a two-lane rhythm game. D and F strike the air, J and K the ground.");
    AddGameOptions(command, options, window.width, window.height);
    command.add_flag("--fullscreen", window.isFullscreen, "Fill the screen");
    CLI11_PARSE(command, argc, argv);

    try {
        Engine::DesktopHost host(window);
        // Filled in before the game is built, since the game takes the folder from the options.
        if (options.savesFolder.empty())
            options.savesFolder = Engine::UserFolder("vorlaine");
        // Declared after the host, so it is destroyed first, even when Run throws.
        const GameLogic::Game game(options);
        host.Run();
        return 0;
    } catch (const Engine::LoggedError&) {
        // The log is standard error here, so the reason is on the terminal already.
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorlaine: {}\n", error.what());
        return 1;
    }
}
