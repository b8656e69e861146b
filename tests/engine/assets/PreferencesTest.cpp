#include "engine/assets/Preferences.h"

#include <fstream>

#include "engine/assets/AssetStore.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class PreferencesTest : public EngineTest {
protected:
    std::string OnDisk(std::string_view key) {
        Preferences reader;
        reader.Open(folder());
        return reader.GetString(key, "absent");
    }
};

TEST_F(PreferencesTest, SavesAtTheEndOfTheFrameAndAtShutdown) {
    {
        Preferences preferences;
        preferences.Open(folder());
        preferences.SetString("Name", "灯 \"one\"");
        preferences.SetString("Old", "1");
        EXPECT_EQ(OnDisk("Name"), "absent");
        RunFrames();
        EXPECT_EQ(OnDisk("Name"), "灯 \"one\"");
        preferences.DeleteKey("Old");
    }
    EXPECT_EQ(OnDisk("Old"), "absent");
}

TEST_F(PreferencesTest, SetsEachUnreadableFileAside) {
    int number = 0;
    for (const std::string damaged : {"{\"Name\": \"cut", "{\"Name\": 5}", "[1]"}) {
        std::ofstream(folder() / "preferences.json") << damaged;
        EXPECT_EQ(OnDisk("Name"), "absent");
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(ReadFile(folder() / fmt::format("preferences.json.unreadable-{}", ++number)), damaged);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceKeepsTheOldFileAndIsTriedAgainAtShutdown) {
    auto preferences = std::make_unique<Preferences>();
    preferences->Open(folder());
    preferences->SetString("Name", "old");
    RunFrames();

    std::filesystem::create_directory(folder() / "preferences.json.new");
    preferences->SetString("Name", "new");
    RunFrames(3);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(OnDisk("Name"), "old");

    std::filesystem::remove(folder() / "preferences.json.new");
    preferences.reset();
    EXPECT_EQ(OnDisk("Name"), "new");
}

} // namespace
} // namespace Engine
