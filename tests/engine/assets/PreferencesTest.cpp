#include "engine/assets/Preferences.h"

#include <fmt/ranges.h>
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
#include <set>

#include "engine/assets/AssetStore.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

/// Three entries, one a line, as the game writes them.
constexpr std::string_view SAVED = "{\n  \"Above\": \"1\",\n  \"Name\": \"ab\",\n  \"Under\": \"1\"\n}";

/// The entries, as "Key=text", in order.
std::string Entries(const Preferences& preferences) {
    std::vector<std::string> entries;
    for (const std::string& key : preferences.keys())
        entries.push_back(key + "=" + preferences.GetString(key));
    return fmt::format("{}", fmt::join(entries, " "));
}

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

    /// Puts the file alone in the folder.
    void Save(std::string_view text) {
        fs::remove_all(folder());
        fs::create_directory(folder());
        std::ofstream(folder() / "preferences.json", std::ios::binary) << text;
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

TEST_F(PreferencesTest, DamageCostsOnlyTheEntriesOnTheLinesThatItTouches) {
    const struct {
        std::string_view from;
        std::string to;
        std::string_view kept;
        /// What each error names.
        std::vector<std::string> errors;
        std::size_t warnings = 0;
    } cases[] = {
        // Inside an entry's text.
        {R"("ab")", R"(["cut"])", "Above=1 Under=1", {"\"Name\""}},
        {R"("ab")", "5", "Above=1 Under=1", {"\"Name\""}},
        {R"("ab")", "\"\xff\xc3(\\\xfe\"", "Above=1 Name=\uFFFD\uFFFD(\uFFFD Under=1", {}},
        {R"("ab")", "\"a\x01z\"", "Above=1 Name=a\x01z Under=1", {}},
        {R"("ab")", R"("a"b")", "Above=1 Under=1", {"\"Name\""}},
        {R"("ab")", R"("a\")", "Above=1 Under=1", {"\"Name\""}},
        // In a key, its quotes, the colon.
        {R"("Name")", R"("Na"e")", "Above=1 Under=1", {"Line 3"}},
        {R"("Name")", R"(#Name")", "Above=1 Under=1", {"Line 3"}},
        {R"(  "Name")", R"( #"Name")", "Above=1 Under=1", {"\"Name\""}},
        {R"("Name":)", R"("Name";)", "Above=1 Under=1", {"Line 3"}},
        // In the frame, costing no entry.
        {"\"1\"\n}", "\"1\",\n}", "Above=1 Name=ab Under=1", {}, 1},
        {"}", "}x", "Above=1 Name=ab Under=1", {}, 1},
        {"{", "[", "Above=1 Name=ab Under=1", {}, 1},
        {R"("ab",)", R"("ab" )", "Above=1 Name=ab Under=1", {}, 1},
        {"\"ab\",\n  \"Under\": \"1\"", "\"a\x01z\",\n  \"Under\": \"1\",", "Above=1 Name=a\x01z Under=1", {}, 1},
        // In the line breaks.
        {"\"ab\",\n", "\"ab\",*", "Above=1", {"\"Name\"", "\"Under\""}},
        {"\"ab\",\n", "\"ab\",\x0b", "Above=1 Name=ab Under=1", {}, 1},
        {"{\n", "{*", "Name=ab Under=1", {"\"Above\""}},
    };
    for (const auto& [from, to, kept, errors, warnings] : cases) {
        std::string damaged(SAVED);
        damaged.replace(damaged.find(from), from.size(), to);
        Save(damaged);
        {
            Preferences preferences;
            preferences.Open(folder());
            EXPECT_EQ(Entries(preferences), kept) << to;
            std::vector<testing::Matcher<const std::string&>> naming;
            for (const std::string& name : errors)
                naming.push_back(HasSubstr(name));
            EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(naming)) << to;
            EXPECT_EQ(TakeLog(LogLevel::Warning).size(), warnings) << to;
            RunFrames();
        }
        const fs::path copy = folder() / "preferences.json.damaged-1";
        const bool isMended = !errors.empty() || warnings > 0;
        EXPECT_EQ(fs::exists(copy) ? ReadFile(copy) : "no copy", isMended ? damaged : "no copy") << to;
        TakeLog(LogLevel::Warning);
        Preferences next;
        next.Open(folder());
        EXPECT_EQ(Entries(next), kept) << to;
        EXPECT_TRUE(TakeErrors().empty() && TakeLog(LogLevel::Warning).empty()) << to << ", at the next start";
    }
}

TEST_F(PreferencesTest, AnyByteFlippedInsertedOrLostCostsAtMostTheEntriesOnTheLinesThatItTouches) {
    const std::map<std::string, std::string> saved = {{"Above", "\"c2F2ZQ==\""}, {"Name", "灯 1"}, {"Under", "8"}};
    {
        Preferences writer;
        writer.Open(folder());
        for (const auto& [key, text] : saved)
            writer.SetString(key, text);
    }
    const std::string clean = ReadFile(folder() / "preferences.json");
    // The line of each byte, and of the end.
    std::vector<int> lines = {0};
    for (const char letter : clean)
        lines.push_back(lines.back() + (letter == '\n'));
    struct Damage {
        std::string file;
        std::set<int> touched;
        std::string what;
    };
    std::vector<Damage> damages;
    for (std::size_t at = 0; at <= clean.size(); ++at) {
        for (const char inserted : std::string_view("\"\\,:{}\n x\x01\xff"))
            damages.push_back({std::string(clean).insert(at, 1, inserted),
                               {lines[at]},
                               fmt::format("{:#x} put in at {}", inserted & 0xff, at)});
        if (at == clean.size())
            break;
        // A line break touches both lines that it parts.
        const std::set<int> touched = {lines[at], lines[at + 1]};
        damages.push_back({std::string(clean).erase(at, 1), touched, fmt::format("byte {} lost", at)});
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = clean;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            damages.push_back({flipped, touched, fmt::format("bit {} of byte {} flipped", bit, at)});
        }
    }
    for (const auto& [damaged, touched, what] : damages) {
        Save(damaged);
        {
            Preferences preferences;
            preferences.Open(folder());
            int line = 1;
            for (const auto& [key, text] : saved) {
                if (!touched.contains(line++)) {
                    EXPECT_EQ(preferences.GetString(key, "absent"), text) << what;
                }
            }
            EXPECT_LE(TakeErrors().size(), 2u) << what;
            EXPECT_LE(TakeLog(LogLevel::Warning).size(), 1u) << what;
            RunFrames();
        }
        EXPECT_FALSE(fs::exists(folder() / "preferences.json.unreadable-1")) << what;
        TakeLog(LogLevel::Warning);
        Preferences next;
        next.Open(folder());
        EXPECT_TRUE(TakeErrors().empty() && TakeLog(LogLevel::Warning).empty()) << what << ", at the next start";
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

    // Past the highest number that a copy can have, the copies are numbered anew in their order, and none is lost.
    std::ofstream(folder() / "preferences.json.damaged-999999999") << "highest";
    std::ofstream(folder() / "preferences.json") << R"({"Name": "damaged 6"})";
    {
        Preferences preferences;
        preferences.Open(folder());
        preferences.MarkDamaged("Name");
        RunFrames();
    }
    EXPECT_EQ(ReadFile(folder() / "preferences.json.damaged-3"), R"({"Name": "damaged 5", "Other": "1"})");
    EXPECT_EQ(ReadFile(folder() / "preferences.json.damaged-4"), "highest");
    EXPECT_EQ(ReadFile(folder() / "preferences.json.damaged-5"), R"({"Name": "damaged 6"})");
    EXPECT_FALSE(std::filesystem::exists(folder() / "preferences.json.damaged-999999999"));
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
