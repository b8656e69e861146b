#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace GameLogic {

struct GameOptions {
    /// Empty for the project's own "content" folder.
    std::filesystem::path contentFolder;
    /// Empty keeps the preferences in memory only.
    std::filesystem::path savesFolder;
    bool isEditorMode = false;
    std::uint64_t seed = 1;
    std::string firstScene = "Welcome";
};

/// One run of the game, from start-up to shutdown, on the host that was made before it.
/// The first scene appears with the host's first frame. Runs may follow one another in a process, but never overlap.
class Game {
public:
    /// Throws an Error when the content is missing.
    explicit Game(const GameOptions& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Registers every kind that content can name. Calling it again does nothing.
    static void RegisterTypes();

private:
    static void Start(const GameOptions& options);
    /// Fills the seams through which the lower layers reach the higher ones.
    static void JoinLayers();
};

} // namespace GameLogic
