#pragma once

#include "foundation/data/DataManager.h"
#include "progress/MessageManager.h"
#include "progress/PlaySummary.h"
#include "support/GameTest.h"

namespace GameLogic {

/// A new player's game, with a saves folder: `StartGame` is that player coming back.
class ProgressTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    ProgressTest();

    static MessageManager& messages() { return MessageManager::instance(); }
    /// The pending messages, such as "exp 70", "task 1-1-1" and "unlockRole".
    static Texts Queue();
    /// The uids of the pending messages of one type, which are taken off the queue.
    static Texts TakeUids(std::string_view type);
    static Texts& TextsAt(std::string_view path) { return PlayerData::GetList<std::string>(path)->items; }

    /// A scrappy victory that meets next to no goal.
    static PlaySummary Victory(std::string musicUid = "0-0", int difficulty = EASY, int level = 1);
    static PlaySummary Death(float failTime);

    /// From any scene to the start of a real battle.
    void EnterBattle(int song, int difficulty);
    /// Plays it flawlessly, up to the moment of victory.
    void Win(int song, int difficulty);
};

} // namespace GameLogic
