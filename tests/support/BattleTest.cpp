/*
 * Sets up a battle on a generated chart with a silent song, plays it by timed touches and reads
 * back results and raised events. Prepare works in a fixed order: stop the game, mirror the
 * content, write song and chart into the mirror, start the game, then listen for events and set
 * the player's choices. The character, elfin, offset and song length must therefore be set before
 * Prepare or StartBattle is called.
 */
#include "support/BattleTest.h"

#include <unistd.h>
#include <fstream>

#include "charts/notes/MusicData.h"
#include "engine/audio/SoundWriter.h"
#include "engine/platform/desktop/DesktopSystem.h"
#include "foundation/data/DataManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

namespace fs = std::filesystem;

namespace {

constexpr int SAMPLE_RATE = 44100;

/// At this tempo a measure lasts one second.
constexpr char HEADERS[] = "#PLAYER 1\n#GENRE scene_05\n#TITLE Test\n#BPM 240\n#RANK 2\n#WAV10 lantern_run_music.wav\n";

// A measure is split into 1000 slots of two characters, so one slot is 1 ms. Time 3250 gives
// measure 003 and slot 250, characters 500 and 501. The value must be exactly two characters long,
// or the slots after it shift.
std::string NoteLine(std::string_view channel, std::string_view value, int time) {
    std::string values(2 * 1000, '0');
    values.replace(2 * (time % 1000), 2, value);
    return fmt::format("#{:03}{}:{}\n", time / 1000, channel, values);
}

} // namespace

BattleTest::~BattleTest() {
    // The game stops before its content folder is removed, and only a folder that MirrorContent
    // made is ever set here by this class.
    StopGame();
    if (!m_Options.game.contentFolder.empty())
        fs::remove_all(m_Options.game.contentFolder);
}

std::string BattleTest::Notes(Lane lane, std::string_view value, const std::vector<int>& times) {
    std::string lines;
    for (const int time : times)
        lines += NoteLine(lane == Air ? "13" : "14", value, time);
    return lines;
}

std::string BattleTest::LongNote(Lane lane, std::string_view value, int from, int to) {
    const char* channel = lane == Air ? "53" : "54";
    return NoteLine(channel, value, from) + NoteLine(channel, value, to);
}

std::vector<int> BattleTest::Every(int gap, int count, int first) {
    std::vector<int> times;
    for (int i = 0; i < count; ++i)
        times.push_back(first + i * gap);
    return times;
}

// The reference makes the assignment below also point the game at the mirror, and a path that is
// already set means the work is done. Directories are created for real and files are linked, so a
// test can replace a file in the mirror without touching the real content.
void BattleTest::MirrorContent() {
    fs::path& mirror = m_Options.game.contentFolder;
    if (!mirror.empty())
        return;
    mirror = fs::temp_directory_path() / fmt::format("vorlaine-battle-{}", getpid());
    fs::remove_all(mirror);
    fs::create_directories(mirror);
    const fs::path content = fs::absolute(FindFolderNearProgram("content"));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
        const fs::path twin = mirror / entry.path().lexically_relative(content);
        if (entry.is_directory())
            fs::create_directories(twin);
        else
            fs::create_symlink(entry.path(), twin);
    }
    // The chart header names a .wav, so the linked .ogg goes and WriteSong's silent file takes its
    // place.
    fs::remove(mirror / "AssetBundles/music/lantern_run_music.ogg");
}

void BattleTest::WriteSong() const {
    SoundWriter song(m_Options.game.contentFolder / "AssetBundles/music/lantern_run_music.wav", SAMPLE_RATE);
    // One second of stereo silence: two zero samples for each of the 44100 frames.
    const std::vector<float> second(2 * SAMPLE_RATE);
    for (int i = 0; i < m_SongSeconds; ++i)
        song.Write(second);
}

fs::path BattleTest::chartFile() const {
    return m_Options.game.contentFolder / "map/lantern_run_map2.bms";
}

void BattleTest::WriteChart(std::string_view text) const {
    // It may still be a link to the real chart.
    fs::remove(chartFile());
    // Opening a link for writing would follow it and overwrite its target, hence the removal
    // first.
    std::ofstream(chartFile()) << text;
}

void BattleTest::Prepare(std::string_view noteLines) {
    StopGame();
    MirrorContent();
    WriteSong();
    WriteChart(HEADERS + std::string(noteLines));
    StartGame();

    m_Raised.clear();
    EventManager::instance().onInvoked.Add([this](std::string_view name, const EventArgs&) {
        m_Raised.push_back({std::string(name), host().now()});
    });
    PlayerData::Set("Account/IsNew", false);
    // Difficulty 2 goes with the file that chartFile names, lantern_run_map2.bms.
    PlayerData::Set("Account/SelectedDifficulty", 2);
    PlayerData::Set("Account/SelectedRoleIndex", m_Character);
    PlayerData::Set("Account/SelectedElfinIndex", m_Elfin);
    PlayerData::Set("GameConfig/Offset", m_OffsetMs);
}

void BattleTest::StartBattle(std::string_view noteLines) {
    Prepare(noteLines);
    stage().Enter(0);
    AwaitBattle();
}

void BattleTest::AwaitBattle() {
    driver().RunUntil([] { return stage().isInGame; });
}

void BattleTest::At(int time) {
    Play(fmt::format("at {}", time));
}

// Each lane has its own finger and side of the screen, so a hold on one can overlap touches on the
// other. Up must release the same finger.
void BattleTest::Down(Lane lane, int time) {
    At(time);
    Play(lane == Air ? "touch 1 down 300 400" : "touch 0 down 900 300");
}

void BattleTest::Up(Lane lane, int time) {
    At(time);
    Play(lane == Air ? "touch 1 up" : "touch 0 up");
}

void BattleTest::Tap(Lane lane, int time) {
    Down(lane, time);
    Up(lane, time + 10);
}

// Times should ascend by more than 10 ms, because each tap leaves the clock at its time plus 10.
void BattleTest::TapAll(Lane lane, const std::vector<int>& times) {
    for (const int time : times)
        Tap(lane, time);
}

// The tick is in seconds and must match the time exactly, without tolerance. If no note matches,
// the test is marked as failed but runs on with None.
JudgeResult BattleTest::ResultOf(Lane lane, int time) const {
    for (const MusicData& md : stage().GetMusicData()) {
        if (md.objId != 0 && md.isAir() == (lane == Air) && md.tick * 1000 == time)
            return BattleEnemyManager::instance().GetPlayResult(md.objId);
    }
    ADD_FAILURE() << "The chart has no note at " << time;
    return JudgeResult::None;
}

// These times come from the host's clock, so compare them with each other and not with times
// passed to At.
std::vector<Milliseconds> BattleTest::TimesOf(std::string_view event) const {
    std::vector<Milliseconds> times;
    for (const Raised& raised : m_Raised) {
        if (raised.name == event)
            times.push_back(raised.time);
    }
    return times;
}

} // namespace GameLogic
