/*
 * Checks what a start does with the player's data: which options it activates, what a save brings
 * back, and how commands and start options reach the running game. The fixtures put saves, seams
 * or options in place first, because a start works with what it finds when it runs. The tests then
 * start, some of them twice, and read the result from PlayerData, ConfigManager, the recorded
 * options or the taken output and errors.
 */
#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "foundation/data/DataManager.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/RuntimeTest.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/config/ConstanceManager.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SchemeStartUpTest : public RuntimeTest {
protected:
    SchemeStartUpTest() {
        AddContent("configs/Account.data.json", R"({"kind": "SingletonDataObject", "isSaved": true,
            "fields": {"IsNew": true, "Region": "", "Language": ""}})");
        RuntimeSeams& seams = Service<RuntimeSeams>();
        seams.firstOption = [](std::string_view) { return "First"; };
        // Only the option is recorded, in the order of activation; the first argument is ignored.
        seams.activeOption = [this](std::string_view, std::string_view option) { m_Options.emplace_back(option); };
        Service<Device>().language = SystemLanguage::Japanese;
    }

    std::vector<std::string> m_Options;
};

TEST_F(SchemeStartUpTest, ANewPlayerGetsTheSystemsLanguage) {
    Start();
    EXPECT_THAT(m_Options, ElementsAre("Others", "Japanese", "OtherMobiles"));
    EXPECT_EQ(PlayerData::Get<std::string>("Account/Language"), "Japanese");
    EXPECT_NE(ConfigManager::instance().GetString("Account"), "");
}

TEST_F(SchemeStartUpTest, AReturningPlayerGetsTheStoredOptionOrTheFirst) {
    PlayerData::Set("Account/IsNew", false);
    PlayerData::Set("Account/Region", "CN");
    PlayerData::Set("Account/Language", "");
    Start();
    EXPECT_THAT(m_Options, ElementsAre("CN", "First", "OtherMobiles"));
    // A returning player's start writes no Account entry, whereas a new player's start leaves one
    // that isn't empty.
    EXPECT_EQ(ConfigManager::instance().GetString("Account"), "");
}

/// A player who leaves and comes back.
class RestartTest : public GameTest {
protected:
    RestartTest() {
        KeepSaves();
        Play("set Account/Exp 250\nset GameConfig/Offset 40");
        DataManager::instance().Save();
    }
};

TEST_F(RestartTest, ProgressComesBackFromDiskAndADamagedEntryCostsOnlyItself) {
    StartGame();
    Play("expect Account/Exp 250\nexpect Account/CurExp 50");

    ConfigManager& configs = ConfigManager::instance();
    // Keeps at most 41 characters and adds a quote, so the entry breaks off early. Both entries
    // must be damaged before the second StartGame, which reports each of them and still loads
    // GameConfig.
    configs.SaveString("Account", configs.GetString("Account").substr(0, 41) + '"');
    configs.SaveString("DatasVersion", "eight");

    StartGame();
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(HasSubstr("Account"), HasSubstr("DatasVersion")));
    Play("expect Account/Exp 0\nexpect GameConfig/Offset 40");
}

using BusCommandsTest = GameTest;

TEST_F(BusCommandsTest, RaiseSetAndPrintSpeakJson) {
    Play(R"(raise Test/Ping 1 0.1 "a b" [true, null] {"x": 2}
            set Account/Exp 120
            print Account/CurExp)");
    const std::vector<std::string> output = TakeOutput();
    EXPECT_THAT(output, Contains(HasSubstr(R"("event":"Test/Ping","args":[1,0.1,"a b",[true,null],{"x":2}]})")));
    // Of 120 points, 20 count towards the current level, just as 250 left 50 in the restart test.
    EXPECT_EQ(output.back(), R"({"print":"Account/CurExp","value":20})");

    for (const char* line : {"expect Account/Exp 121", "expect Account/Exp >= 121", "print Account/Nothing"})
        EXPECT_THROW(driver().Run(line), Drive::CommandError) << line;
}

TEST_F(BusCommandsTest, TheEditorSwitchSetsItsConstant) {
    for (const bool isEditorMode : {true, false}) {
        // Has to be set before StartGame. The second pass shows that the constant also goes back
        // to false.
        m_Options.game.isEditorMode = isEditorMode;
        StartGame();
        EXPECT_EQ(ConstanceManager::instance().GetBool("IsEditorMode"), isEditorMode);
    }
}

} // namespace
} // namespace GameLogic
