/*
 * Supplies the shared steps of the progress tests: starting a game with saves, reading the message
 * queue, making play summaries and running real battles by script.
 */
#include "progress/ProgressTest.h"

namespace GameLogic {

// Saves are switched on before the game starts, so a later StartGame can load them.
ProgressTest::ProgressTest() {
    KeepSaves();
    StartGame();
}

ProgressTest::Texts ProgressTest::Queue() {
    Texts queue;
    for (const Ref<IData>& message : messages().messages()->items) {
        std::string& text = queue.emplace_back(message->Get<std::string>("type"));
        for (const char* key : {"uid", "count"}) {
            if (DataUtils::Exists(*message, key))
                text += ' ' + message->Get<Value>(key).ToString();
        }
    }
    return queue;
}

// Each pass erases the message it has read, so First moves on to the next and finally ends the
// loop.
ProgressTest::Texts ProgressTest::TakeUids(std::string_view type) {
    Texts uids;
    while (const Ref<IData> message = messages().First(type)) {
        uids.push_back(message->Get<std::string>("uid"));
        std::erase(messages().messages()->items, message);
    }
    return uids;
}

PlaySummary ProgressTest::Victory(std::string musicUid, int difficulty, int level) {
    PlaySummary play;
    play.musicUid = std::move(musicUid);
    play.difficulty = difficulty;
    play.level = level;
    play.isSuccuess = true;
    play.miss = 30;
    play.hitCount = 1;
    play.hearts = 1;
    // Gives the goals something to call; it denies every group of notes.
    play.isAllPerfect = [](const Texts&) { return false; };
    return play;
}

// Shares the chart, difficulty and level of the default victory, so both refer to the same chart.
PlaySummary ProgressTest::Death(float failTime) {
    PlaySummary play = Victory();
    play.isSuccuess = false;
    play.failTime = failTime;
    return play;
}

void ProgressTest::EnterBattle(int song, int difficulty) {
    PlayerData::Set("Account/SelectedMusicIndex", song);
    PlayerData::Set("Account/SelectedDifficulty", difficulty);
    Play("raise Game/BattleStart\nuntil scene GameMain");
}

void ProgressTest::Win(int song, int difficulty) {
    EnterBattle(song, difficulty);
    Play("perform\nuntil event Battle/OnVictory");
}

} // namespace GameLogic
