/*
 * Checks the chart picker of editor mode against a folder that each test fills itself. SetUp
 * builds the folder and points the game's content and saves at it, AddChart writes files into it,
 * and OpenPicker starts the game, which then lists them. Charts added while the picker is open
 * show up after F5. Chosen reads back the current chart after a key press.
 */
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Toggle.h"
#include "runtime/config/ConfigManager.h"
#include "screens/battle/UITest.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

namespace fs = std::filesystem;

/// The real game in editor mode, with an empty folder of charts.
class ChartPickerTest : public GameTest {
protected:
    void SetUp() override {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Test name and process id keep the folders of parallel runs apart.
        m_Folder = fs::path(testing::TempDir()) / fmt::format("vorlaine-{}-{}", name, getpid());
        fs::create_directories(m_Folder / "map");
        fs::create_directory_symlink(fs::absolute("content/AssetBundles"), m_Folder / "AssetBundles");
        m_Options.game.contentFolder = m_Folder;
        m_Options.game.savesFolder = m_Folder / "saves";
        m_Options.game.isEditorMode = true;
    }

    void TearDown() override {
        // The game stops before its files go; remove_all deletes the AssetBundles link itself and
        // leaves its target alone.
        StopGame();
        fs::remove_all(m_Folder);
    }

    // The one note opens measure 002. At 120 BPM a measure of four beats lasts 2 s, so the note
    // falls at 4000 ms, which is when the tests press J.
    void AddChart(std::string_view title, std::string_view rank) const {
        std::ofstream(m_Folder / "map" / fmt::format("{}_{}.bms", title, rank)) << fmt::format(
            "#PLAYER 1\n#GENRE scene_05\n#TITLE {}\n#BPM 120\n#RANK {}\n#WAV10 tutorial_music.ogg\n#00214:01\n", title,
            rank);
    }

    void OpenPicker() {
        StartGame();
        Play("until scene GameMain\nwait 0.2");
    }

    void Press(std::string_view key) { Play(fmt::format("key {0} down\nkey {0} up\nwait 0.3", key)); }

    /// The chart that would be played, which must also be the row that is lit.
    static std::string Chosen() {
        const UITest& picker = *UITest::instance();
        EXPECT_TRUE(picker.tgls().at(picker.index)->isOn());
        return picker.ChartHeader("NAME");
    }

    fs::path m_Folder;
};

TEST_F(ChartPickerTest, KeysStepThroughTheTitlesAndTheRanksThatExist) {
    AddChart("a", "1");
    AddChart("a", "3");
    AddChart("b", "2");
    AddChart("c", "many");
    OpenPicker();
    ASSERT_EQ(UITest::instance()->count(), 3);

    // Right and Left go round the ranks present, from 1 to 3 and back to 1, while b stays on its
    // only rank. The rank of c is no number, so its row offers no chart and Return starts nothing.
    // S steps down from c and wraps to a; W steps up and wraps back to c.
    const std::pair<const char*, const char*> steps[] = {
        {"Right", "a_3"}, {"Right", "a_1"}, {"Left", "a_3"}, {"Down", "b_2"}, {"Left", "b_2"},
        {"Down", ""},     {"Right", ""},    {"Return", ""},  {"S", "a_1"},    {"W", ""},
    };
    for (const auto& [key, chart] : steps) {
        Press(key);
        EXPECT_EQ(Chosen(), chart) << "after " << key;
    }
    Play("wait 3\nexpect Game/IsInGame false");
}

TEST_F(ChartPickerTest, AFileThatCannotBeReadIsLeftOutOfTheList) {
    // A directory with a chart's name turns up in a listing but cannot be read as a file.
    fs::create_directory(m_Folder / "map" / "broken_1.bms");
    AddChart("only", "2");
    OpenPicker();
    ASSERT_EQ(UITest::instance()->count(), 1);
    for (const char* key : {"Down", "Up", "Right", "Left"}) {
        Press(key);
        EXPECT_EQ(Chosen(), "only_2") << "after " << key;
    }
    Press("Return");
    Play("at 4000\nkey J down\nwait 0.1\nexpect Battle/Perfect 1");
}

TEST_F(ChartPickerTest, AChartDroppedIntoTheFolderIsChosenAfterF5AndCanBePlayed) {
    OpenPicker();
    Press("Down");
    Press("Return");
    Play("until visible Empty");

    AddChart("b", "2");
    Press("F5");
    EXPECT_EQ(Chosen(), "b_2");

    AddChart("c", "1");
    AddChart("a", "3");
    Press("F5");
    // The reload moves the choice to the first title, a, instead of keeping b.
    EXPECT_EQ(Chosen(), "a_3");
    EXPECT_EQ(UITest::instance()->tgls().size(), 3u);

    Play("click BtnPlay\nat 4000\nkey J down\nwait 0.1\nexpect Battle/Perfect 1");
}

TEST_F(ChartPickerTest, TheLastChartPlayedIsOfferedAgainOrElseTheNearest) {
    for (const char* title : {"a", "b"}) {
        AddChart(title, "1");
        AddChart(title, "2");
    }
    OpenPicker();
    Press("Down");
    Play("click Rank2\nclick BtnPlay\nat 100");

    OpenPicker();
    EXPECT_EQ(Chosen(), "b_2");

    // With two titles, index 7 falls back to the last one, b; rank 3 is missing there, so rank 1
    // is chosen.
    ConfigManager::instance().SaveObject("EditorModeIndex", 7);
    ConfigManager::instance().SaveObject("EditorModeDifficulty", 3);
    OpenPicker();
    EXPECT_EQ(Chosen(), "b_1");
}

} // namespace
} // namespace GameLogic
