/*
 * Declares the shared command-line options and writes their values straight into the caller's
 * variables. These are held by reference until parsing, so they must outlive it.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/core/Numbers.h"

namespace GameLogic {

/// The options that the game and the driver share. CLI11 is slow to compile: only a main.cpp includes this.
inline void AddGameOptions(CLI::App& command, GameOptions& game, int& width, int& height) {
    command.add_option("--content", game.contentFolder, "The folder of scenes, pictures, songs and charts")
        ->type_name("DIR");
    command.add_option("--saves", game.savesFolder, "Where progress and settings are kept")->type_name("DIR");
    command.add_flag("--editor", game.isEditorMode, "Pick any chart file and play it at once");

    // Runs during parsing, and only if the option is given. "1280x720" gives 1280 and 720; "1280"
    // has no "x", so its height becomes 0 and is rejected, as is a side above 8192.
    const auto readSize = [&](const std::string& text) {
        constexpr int LARGEST_SIDE = 8192;
        const size_t x = text.find('x');
        width = Engine::TryParseInt(text.substr(0, x)).value_or(0);
        height = x == std::string::npos ? 0 : Engine::TryParseInt(text.substr(x + 1)).value_or(0);
        if (std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE)
            throw CLI::ValidationError("--size", "give a width and a height, such as 1280x720");
    };
    command.add_option_function<std::string>("--size", readSize, "The screen, in pixels")->type_name("WxH");
}

} // namespace GameLogic
