#include "engine/assets/Preferences.h"

#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

/// Three entries, one a line, as the game writes them.
constexpr std::string_view SAVED = "{\n  \"Above\": \"1\",\n  \"Name\": \"ab\",\n  \"Under\": \"1\"\n}";

/// Root may read any file, so where the test runs as root it takes another user's rights to files for that while.
/// Taking them makes the process undumpable, which would close its own files in /proc to it, so that is undone too.
void OpenAsAnotherUser(Preferences& preferences, const fs::path& folder) {
    const bool isRoot = geteuid() == 0;
    if (isRoot)
        setfsuid(65534);
    preferences.Open(folder);
    if (isRoot) {
        setfsuid(0);
        prctl(PR_SET_DUMPABLE, 1);
    }
}

void MakeSocket(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(socket);
}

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

TEST_F(PreferencesTest, SetsEachUnreadableFileAsideAndKeepsOnlyTheLatestThree) {
    int number = 0;
    for (const std::string damaged : {"{\"Name\": \"cut", "[1]", "null", "", "{\n  \"Name: \"1\"\n}"}) {
        std::ofstream(folder() / "preferences.json") << damaged;
        EXPECT_EQ(OnDisk("Name"), "absent");
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(ReadFile(folder() / fmt::format("preferences.json.unreadable-{}", ++number)), damaged);
    }
    EXPECT_FALSE(fs::exists(folder() / "preferences.json.unreadable-2"));
    EXPECT_TRUE(fs::exists(folder() / "preferences.json.unreadable-3"));
}

TEST_F(PreferencesTest, DamageInsideAnEntryCostsOnlyThatEntry) {
    const struct {
        std::string name;
        std::string_view read;
        std::size_t errors;
    } cases[] = {
        {R"(["cut"])", "absent", 1},
        {"5", "absent", 1},
        {"\"\xff\xc3(\\\xfe\"", "\uFFFD\uFFFD(\uFFFD", 0},
        {"\"a\x01z\"", "a\x01z", 0},
    };
    for (const auto& [name, read, errors] : cases) {
        const std::string damaged = R"({"Name": )" + name + R"(, "Kept": "1"})";
        std::ofstream(folder() / "preferences.json") << damaged;
        Preferences preferences;
        preferences.Open(folder());
        EXPECT_EQ(preferences.GetString("Kept"), "1") << name;
        EXPECT_EQ(preferences.GetString("Name", "absent"), read) << name;
        EXPECT_EQ(TakeErrors().size(), errors) << name;
    }
}

TEST_F(PreferencesTest, WhatCantBeOpenedAsAFileIsLeftAsItIsAndNothingIsSaved) {
    const fs::path file = folder() / "preferences.json";
    const struct {
        std::string_view why;
        std::function<void()> make;
        bool isOthers = false;
    } cases[] = {
        {"it is a folder where a file belongs", [&] { fs::create_directory(file); }},
        {"it is a named pipe where a file belongs", [&] { mkfifo(file.c_str(), 0600); }},
        {"it is a device where a file belongs", [&] { fs::create_symlink("/dev/zero", file); }},
        {"it is a socket where a file belongs", [&] { MakeSocket(file); }},
        {"it is a link that can't be followed: No such file or directory",
         [&] { fs::create_symlink(folder() / "gone", file); }},
        {"reading it failed", [&] { fs::create_symlink("/proc/self/mem", file); }},
        {"it holds more than its size says", [&] { fs::create_symlink("/proc/self/status", file); }},
        {"it can't be opened: Permission denied",
         [&] {
             std::ofstream(file) << SAVED;
             fs::permissions(file, fs::perms::none);
             fs::permissions(folder(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
         },
         true},
    };
    for (const auto& [why, make, isOthers] : cases) {
        fs::remove_all(folder());
        fs::create_directory(folder());
        make();
        const fs::file_status before = fs::symlink_status(file);
        {
            Preferences preferences;
            if (isOthers)
                OpenAsAnotherUser(preferences, folder());
            else
                preferences.Open(folder());
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(why)));
            preferences.SetString("Name", "new");
            RunFrames();
        }
        EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << why;
        EXPECT_EQ(fs::symlink_status(file).permissions(), before.permissions()) << why;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder()), {}), 1) << why << ": nothing else is written";
    }
}

TEST_F(PreferencesTest, AnEntryThatIsNoTextIsKeptInTheFileAsItWasAndTheMendIsWrittenAtOnce) {
    const std::string damaged = R"({"Name": ["cut"], "Kept": "1"})";
    std::ofstream(folder() / "preferences.json") << damaged;
    {
        Preferences preferences;
        preferences.Open(folder());
        EXPECT_EQ(TakeErrors().size(), 1u);
        RunFrames();
    }
    EXPECT_EQ(ReadFile(folder() / "preferences.json.damaged-1"), damaged);
    EXPECT_EQ(OnDisk("Name"), "absent");
    EXPECT_EQ(OnDisk("Kept"), "1");
    EXPECT_TRUE(TakeErrors().empty()) << "at the next start";
}

TEST_F(PreferencesTest, AnEntryThatCantBeReadIsKeptOnceBeforeTheFirstWriteAndOnlyTheLatestCopiesStay) {
    // Names that the game never gives a copy, which it neither counts nor removes.
    const std::vector<std::string> others = {
        "2147483647", "99999999999999999999", "007", "0", "+4", "-5", " 6", "2x", ""};
    for (const std::string& other : others)
        std::ofstream(folder() / ("preferences.json.damaged-" + other)) << other;
    for (int start = 1; start <= 5; ++start) {
        const std::string saved = fmt::format(R"({{"Name": "damaged {}", "Other": "1"}})", start);
        std::ofstream(folder() / "preferences.json") << saved;
        Preferences preferences;
        preferences.Open(folder());
        preferences.MarkDamaged("Name");
        preferences.SetString("Other", "2");
        RunFrames();
        const std::filesystem::path copy = folder() / fmt::format("preferences.json.damaged-{}", start);
        EXPECT_EQ(ReadFile(copy), saved);
        EXPECT_EQ(OnDisk("Name"), "absent");

        preferences.SetString("Other", "3");
        RunFrames();
        EXPECT_FALSE(std::filesystem::exists(folder() / fmt::format("preferences.json.damaged-{}", start + 1)));
    }
    EXPECT_FALSE(std::filesystem::exists(folder() / "preferences.json.damaged-2"));
    EXPECT_TRUE(std::filesystem::exists(folder() / "preferences.json.damaged-3"));
    for (const std::string& other : others)
        EXPECT_EQ(ReadFile(folder() / ("preferences.json.damaged-" + other)), other);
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

    // A full disk: the file begun is removed, and the error gives the cause.
    std::filesystem::create_symlink("/dev/full", folder() / "preferences.json.new");
    preferences->SetString("Name", "newer");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left on device")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder() / "preferences.json.new")));
    EXPECT_EQ(OnDisk("Name"), "old");

    preferences.reset();
    EXPECT_EQ(OnDisk("Name"), "newer");
}

} // namespace
} // namespace Engine
