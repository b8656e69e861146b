/*
 * Checks how preferences are kept in preferences.json: when they are written, what is rescued from
 * a damaged file, and which files are left in the folder. A test puts a file in place, opens a
 * Preferences object on the folder, lets frames run or destroys the object, since both are times
 * at which it writes, and then looks at the folder itself or reads it with a second Preferences
 * object. Errors and warnings gather in a log that TakeErrors and TakeLog empty, so a test takes
 * those of one step before it judges the next.
 */
#include "engine/assets/Preferences.h"

#include <fmt/ranges.h>
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetStore.h"
#include "engine/core/Errors.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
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
    // One string for all entries lets a single comparison check the keys, the texts and their
    // order.
    return fmt::format("{}", fmt::join(entries, " "));
}

/// Root may read any file, so where the test runs as root it takes another user's rights to files for that while.
/// Taking them makes the process undumpable, which would close its own files in /proc to it, so that is undone too.
void OpenAsAnotherUser(Preferences& preferences, const fs::path& folder) {
    // On Linux, giving the filesystem user another id than root's also takes away root's power to
    // pass over file permissions, and setting 0 brings it back. The process keeps its real
    // identity, so just the file checks change, and just while Open runs.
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
    // The zeroed array and a copy of one byte less than its size keep the path terminated; a
    // longer path is cut off.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket's file, which stays in the folder after the close.
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(socket);
}

/// The names in the folder, in order.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no set order, so unsorted names could not be compared with a fixed
    // list.
    std::ranges::sort(names);
    return names;
}

/// While it lives, no file can grow past a few bytes, and a write past that fails with "File too large".
class SmallestFiles {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the code under test has to handle.
    SmallestFiles() : m_Signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        // The hard limit stays as it was, so an ordinary user may raise the soft limit again in
        // the destructor.
        const rlimit smallest{16, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &smallest);
    }
    ~SmallestFiles() {
        // The limit goes first: with the old handler back while it still held, a write could end
        // the process.
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Signal);
    }
    // A copy would put the limit back a second time, perhaps while the other object still needs it
    // low.
    SmallestFiles(const SmallestFiles&) = delete;
    SmallestFiles& operator=(const SmallestFiles&) = delete;

private:
    void (*m_Signal)(int);
    rlimit m_Limit{};
};

class PreferencesTest : public EngineTest {
protected:
    // Reads through a new Preferences object, so the answer comes from the file and not from what
    // the object under test holds. This is a full Open: it logs errors and sets an unreadable file
    // aside as any start would.
    std::string OnDisk(std::string_view key, const fs::path& saves = {}) {
        Preferences reader;
        reader.Open(saves.empty() ? folder() : saves);
        return reader.GetString(key, "absent");
    }

    /// Puts the file alone in the folder.
    void Save(std::string_view text) {
        // Copies left by an earlier case would shift the numbers of the next ones, so the whole
        // folder is emptied, not just the file replaced.
        fs::remove_all(folder());
        fs::create_directory(folder());
        std::ofstream(folder() / "preferences.json", std::ios::binary) << text;
    }
};

TEST_F(PreferencesTest, SavesAtTheEndOfTheFrameAndAtShutdown) {
    {
        // The inner scope ends the object's life, and that is the shutdown whose write is checked
        // below it.
        Preferences preferences;
        preferences.Open(folder());
        preferences.SetString("Name", "灯 \"one\"");
        preferences.SetString("Old", "1");
        EXPECT_EQ(OnDisk("Name"), "absent");
        // Control characters come out as escapes, and 0xff, which is not valid UTF-8, as the
        // replacement character U+FFFD.
        preferences.SetString("Odd", "\x01\t\\\xff");
        RunFrames();
        EXPECT_EQ(OnDisk("Name"), "灯 \"one\"");
        // One entry a line, as the game has always written them.
        EXPECT_EQ(ReadFile(folder() / "preferences.json"),
                  "{\n  \"Name\": \"灯 \\\"one\\\"\",\n  \"Odd\": \"\\u0001\\t\\\\\uFFFD\",\n  \"Old\": \"1\"\n}");
        // No frame follows, so the destructor has to write this one.
        preferences.DeleteKey("Old");
    }
    EXPECT_EQ(OnDisk("Old"), "absent");
}

// Each of the five texts yields no entry at all, so the file is set aside whole, with one error,
// under the next number. After five rounds the numbers 3, 4 and 5 are left.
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

// Each case changes one piece of SAVED and states what is left. An error names the key that was
// hit, or its line where the key can't be read; other damage gives warnings or passes in silence.
// With "ab" replaced by 5, for example, Above and Under stay, one error names "Name", and the
// damaged text is kept in damaged-1.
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
        {R"("ab")", "\"\xff\xc3(\\\xfe\"", "Above=1 Name=\uFFFD\uFFFD(\uFFFD Under=1", {}, 1},
        {R"("ab")", "\"a\x01z\"", "Above=1 Name=a\x01z Under=1", {}},
        {R"("ab")", R"("a"b")", "Above=1 Under=1", {"\"Name\""}},
        {R"("ab")", R"("a\")", "Above=1 Under=1", {"\"Name\""}},
        // In a key, its quotes, the colon.
        {R"("Name")", R"("Na"e")", "Above=1 Under=1", {"Line 3"}},
        {R"("Name")", R"(#Name")", "Above=1 Under=1", {"Line 3"}},
        {R"(  "Name")", R"( #"Name")", "Above=1 Under=1", {"\"Name\""}},
        {R"("Name":)", R"("Name";)", "Above=1 Under=1", {"Line 3"}},
        {R"("Name")", "\"Na\xffme\"", "Above=1 Na\uFFFDme=ab Under=1", {}, 1},
        {R"("Name":)", "\"Name\"\x01:", "Above=1 Name=ab Under=1", {}, 1},
        {R"(: "ab")", ":\x1f\"ab\"", "Above=1 Name=ab Under=1", {}, 1},
        // An entry written twice: the last is read.
        {"\"Under\": \"1\"", "\"Under\": \"1\",\n  \"Name\": \"cd\"", "Above=1 Name=cd Under=1", {}, 1},
        {"\"Under\": \"1\"", "\"Under\": \"1\",\n  \"Name\": \"cd\",", "Above=1 Name=cd Under=1", {}, 2},
        // Told once however often, and a damaged copy takes nothing from one that can be read.
        {"\"Under\": \"1\"",
         "\"Under\": \"1\",\n  \"Name\": \"cd\",\n  \"Name\": \"ef\"",
         "Above=1 Name=ef Under=1",
         {},
         1},
        {"\"Under\": \"1\"", "\"Under\": \"1\",\n  \"Name\": [\"cut\"]", "Above=1 Name=ab Under=1", {"\"Name\""}, 1},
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
        // The first match is replaced. Each from has to occur in SAVED, for at the npos of a
        // failed find replace throws std::out_of_range.
        damaged.replace(damaged.find(from), from.size(), to);
        Save(damaged);
        {
            Preferences preferences;
            preferences.Open(folder());
            EXPECT_EQ(Entries(preferences), kept) << to;
            // The matchers take the errors in order and in number, so an extra one fails the case
            // as a missing one does.
            std::vector<testing::Matcher<const std::string&>> naming;
            for (const std::string& name : errors)
                naming.push_back(HasSubstr(name));
            EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(naming)) << to;
            EXPECT_EQ(TakeLog(LogLevel::Warning).size(), warnings) << to;
            // Nothing was set, yet this frame writes where the file was damaged: the mend itself
            // counts as a change.
            RunFrames();
        }
        const fs::path copy = folder() / "preferences.json.damaged-1";
        // A raw control character inside a text gives neither error nor warning, and then no copy
        // is made either. In the other cases the copy has to match the damaged file byte for byte.
        const bool isMended = !errors.empty() || warnings > 0;
        EXPECT_EQ(fs::exists(copy) ? ReadFile(copy) : "no copy", isMended ? damaged : "no copy") << to;
        // Warnings from the save are dropped here, so that the check below sees those of the
        // second start alone.
        TakeLog(LogLevel::Warning);
        // The second start proves the mend: it reads the same entries from the rewritten file and
        // finds nothing to report.
        Preferences next;
        next.Open(folder());
        EXPECT_EQ(Entries(next), kept) << to;
        EXPECT_TRUE(TakeErrors().empty() && TakeLog(LogLevel::Warning).empty()) << to << ", at the next start";
    }
}

// Tries single-byte changes all through a save of three entries: each of a set of awkward
// characters put in at each place, each byte removed, and each of its eight bits flipped. Entries
// on lines that the change doesn't touch must come through unharmed.
TEST_F(PreferencesTest, AnyByteFlippedInsertedOrLostCostsAtMostTheEntriesOnTheLinesThatItTouches) {
    // The map's order is the order of the lines in the file, which the line count further down
    // relies on. The texts hold quotes that need escapes, a character of several bytes and a bare
    // digit.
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
    // A line break still belongs to the line that it ends. For a file that starts with a brace and
    // a line break this gives 0, 0, 1: the count rises at the byte after the break.
    for (const char letter : clean)
        lines.push_back(lines.back() + (letter == '\n'));
    // One damaged file, the lines, counted from 0, whose entries it may cost, and words for the
    // failure message.
    struct Damage {
        std::string file;
        std::set<int> touched;
        std::string what;
    };
    std::vector<Damage> damages;
    // The end counts as a place for an insertion, hence <=, but has no byte to lose or flip, which
    // is why the loop breaks off there.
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
            // An exclusive or with one set bit flips just that bit: bit 0 turns a quote, 0x22,
            // into a #, 0x23.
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
            // One byte can touch two lines at most, by joining or parting them, so no more than
            // two errors are due.
            EXPECT_LE(TakeErrors().size(), 2u) << what;
            EXPECT_LE(TakeLog(LogLevel::Warning).size(), 1u) << what;
            RunFrames();
        }
        // However it is damaged, one byte leaves something to read, so the file must not be given
        // up as a whole.
        EXPECT_FALSE(fs::exists(folder() / "preferences.json.unreadable-1")) << what;
        TakeLog(LogLevel::Warning);
        Preferences next;
        next.Open(folder());
        EXPECT_TRUE(TakeErrors().empty() && TakeLog(LogLevel::Warning).empty()) << what << ", at the next start";
    }
}

// Each case puts something at the save's path that can't be read as a save. Open must report it
// once and return: opening a pipe without a writer can block, /dev/zero has no end, and
// /proc/self/status gives a size of 0 though it has text. After that nothing may be written, so
// that what is there isn't replaced.
TEST_F(PreferencesTest, WhatCantBeOpenedAsAFileIsLeftAsItIsAndNothingIsSaved) {
    const fs::path file = folder() / "preferences.json";
    // The text in why is a part of the one error expected, make puts the thing in place in an
    // empty folder, and isOthers has Open run with another user's rights.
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
        {"it holds 129 MiB, more than the 128 MiB that a save of the game can reach",
         [&] {
             std::ofstream(file) << SAVED;
             // 129 << 20 is 129 MiB, 1 MiB over the limit; resizing fills the file up with zeros.
             fs::resize_file(file, 129 << 20);
         }},
        // Far more entries than the game writes, whether the frame around them is whole or not.
        {"it holds more than 1000 entries",
         [&] {
             std::ofstream out(file);
             out << "{\n";
             // Counting from 0 to 1000 makes 1001 entries, one more than allowed even before the
             // last is added.
             for (int entry = 0; entry <= 1000; ++entry)
                 out << fmt::format("  \"k{}\": \"1\",\n", entry);
             out << "  \"last\": \"1\"\n}";
         }},
        {"it holds more than 1000 entries",
         [&] {
             std::ofstream out(file);
             for (int entry = 0; entry <= 1000; ++entry)
                 out << fmt::format("  \"k{}\": \"1\",\n", entry);
         }},
        {"it can't be opened: Permission denied",
         [&] {
             std::ofstream(file) << SAVED;
             fs::permissions(file, fs::perms::none);
             // The folder is opened to all, so that it is the file's own permissions that refuse
             // the other user.
             fs::permissions(folder(), fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
         },
         true},
        {"Can't open the folder",
         [&] {
             std::ofstream(file) << SAVED;
             // With execute alone, others can pass through the folder but not read it.
             fs::permissions(folder(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
         },
         true},
    };
    for (const auto& [why, make, isOthers] : cases) {
        fs::remove_all(folder());
        fs::create_directory(folder());
        make();
        // symlink_status looks at the link itself. Following it would describe the target instead,
        // and one of the links here has none.
        const fs::file_status before = fs::symlink_status(file);
        {
            Preferences preferences;
            if (isOthers)
                OpenAsAnotherUser(preferences, folder());
            else
                preferences.Open(folder());
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(why)));
            // The change gives the frame and the destructor something to write, and both have to
            // hold back.
            preferences.SetString("Name", "new");
            RunFrames();
        }
        EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << why;
        EXPECT_EQ(fs::symlink_status(file).permissions(), before.permissions()) << why;
        // The one name in the folder is the thing that make put there, so no copy and no draft was
        // added.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder()), {}), 1) << why << ": nothing else is written";
    }
}

// The array in place of Name's text costs that entry and not the file. Nothing is set here, so the
// rewrite comes from the mend alone, and the array survives in damaged-1.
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

    // The same file again, as where the mend could not be written: it is kept already.
    TakeLog(LogLevel::Warning);
    std::ofstream(folder() / "preferences.json") << damaged;
    {
        Preferences preferences;
        preferences.Open(folder());
        EXPECT_EQ(TakeErrors().size(), 1u);
        RunFrames();
        // The file's content matches damaged-1, so the warning points to that copy and no second
        // one takes up a place among those kept.
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("already kept as")));
    }
    EXPECT_FALSE(fs::exists(folder() / "preferences.json.damaged-2"));
}

TEST_F(PreferencesTest, AnEntryThatCantBeReadIsKeptOnceBeforeTheFirstWriteAndOnlyTheLatestCopiesStay) {
    // Names that the game never gives a copy, which it neither counts nor removes.
    const std::vector<std::string> others = {
        "2147483647", "99999999999999999999", "007", "0", "+4", "-5", " 6", "2x", ""};
    for (const std::string& other : others)
        std::ofstream(folder() / ("preferences.json.damaged-" + other)) << other;
    for (int start = 1; start <= 5; ++start) {
        // The number in the text makes each start's save differ from the last; equal ones would
        // share a copy.
        const std::string saved = fmt::format(R"({{"Name": "damaged {}", "Other": "1"}})", start);
        std::ofstream(folder() / "preferences.json") << saved;
        Preferences preferences;
        preferences.Open(folder());
        // Marking the entry takes it out of what is written next, so the file as it stands has to
        // be copied before that write.
        preferences.MarkDamaged("Name");
        preferences.SetString("Other", "2");
        RunFrames();
        const std::filesystem::path copy = folder() / fmt::format("preferences.json.damaged-{}", start);
        EXPECT_EQ(ReadFile(copy), saved);
        EXPECT_EQ(OnDisk("Name"), "absent");

        // A second write in the same start finds the damage already kept, so there is no copy
        // numbered start + 1.
        preferences.SetString("Other", "3");
        RunFrames();
        EXPECT_FALSE(std::filesystem::exists(folder() / fmt::format("preferences.json.damaged-{}", start + 1)));
    }
    EXPECT_FALSE(std::filesystem::exists(folder() / "preferences.json.damaged-2"));
    EXPECT_TRUE(std::filesystem::exists(folder() / "preferences.json.damaged-3"));

    // Past the highest number that a copy can have, the copies are numbered anew in their order, and none is lost.
    std::ofstream(folder() / "preferences.json.damaged-999999999") << "highest";
    // Numbered anew, 3, 4, 5 and 999999999 count as 1 to 4 and this save as 5. With the latest
    // three kept, 3 is the fifth start's save, 4 is "highest" and 5 is this one.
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
    // Held by pointer, so that the test can choose the moment of shutdown: after the limit is
    // lifted.
    auto preferences = std::make_unique<Preferences>();
    preferences->Open(folder());
    preferences->SetString("Name", "old");
    RunFrames();
    {
        // As a full disk does, but the write fails alone: the steps after it would succeed.
        const SmallestFiles limit;
        preferences->SetString("Name", "new");
        // Three frames bring one error, so a failure that lasts doesn't fill the log.
        RunFrames(3);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("File too large")));
        preferences->SetString("Name", "newer");
        RunFrames();
        EXPECT_TRUE(TakeErrors().empty()) << "the same failure, once";
        // The limit hinders growth and not reading, so this still sees the old file, which the
        // failed write left whole.
        EXPECT_EQ(OnDisk("Name"), "old");
        EXPECT_THAT(FilesIn(folder()), ElementsAre("preferences.json")) << "the draft begun is removed";
    }
    // With the limit gone, the destructor's write succeeds and saves the last text set, "newer".
    preferences.reset();
    EXPECT_EQ(OnDisk("Name"), "newer");
}

// The copy comes before the write, and when it fails the write must not happen, since the damaged
// save would then be lost.
TEST_F(PreferencesTest, ACopyCutShortIsRemovedAndNothingIsSaved) {
    Save(SAVED);
    {
        Preferences preferences;
        preferences.Open(folder());
        preferences.MarkDamaged("Name");
        // Declared last, the limit is lifted first when the scope ends. The destructor of
        // preferences is thus free to write, and the check of the file shows that it doesn't.
        const SmallestFiles limit;
        RunFrames();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Can't keep a copy"), HasSubstr("File too large"))));
    }
    EXPECT_THAT(FilesIn(folder()), ElementsAre("preferences.json"));
    EXPECT_EQ(ReadFile(folder() / "preferences.json"), SAVED);
}

// Fills the folder with names close to those that a save uses for itself: folders, links to
// another file and leftover drafts. The save must get past them without writing through a link or
// removing what isn't its own.
TEST_F(PreferencesTest, NothingLeftBesideTheSaveBreaksOrRedirectsIt) {
    const fs::path elsewhere = folder() / "elsewhere";
    const fs::path file = folder() / "preferences.json";
    Save(SAVED);
    // Both the rewritten file and the copy have to come out with these same permissions, or a save
    // closed to other users would become open to them.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::ofstream(elsewhere) << "untouched";
    fs::create_directory(folder() / "preferences.json.new");
    fs::create_symlink(elsewhere, folder() / "preferences.json.new.link");
    // Number 1 is taken by this folder, so the copy goes to 2.
    fs::create_directory(folder() / "preferences.json.damaged-1");
    // A draft that a crash left, and names that merely look like one.
    std::ofstream(folder() / "preferences.json.draft-Crash123") << "draft";
    // The leftover Crash123 is cleared away. Linked12 is as long but a link, and Crash1234 is one
    // character longer; both stay.
    fs::create_symlink(elsewhere, folder() / "preferences.json.draft-Linked12");
    std::ofstream(folder() / "preferences.json.draft-Crash1234") << "look-alike";
    {
        Preferences preferences;
        preferences.Open(folder());
        preferences.MarkDamaged("Name");
        preferences.SetString("Above", "2");
        RunFrames();
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("preferences.json.damaged-2")));
    }
    EXPECT_EQ(OnDisk("Above"), "2");
    EXPECT_EQ(ReadFile(folder() / "preferences.json.damaged-2"), SAVED);
    EXPECT_EQ(ReadFile(elsewhere), "untouched");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fs::status(folder() / "preferences.json.damaged-2").permissions(), fs::status(file).permissions());
    EXPECT_THAT(FilesIn(folder()),
                ElementsAre("elsewhere", "preferences.json", "preferences.json.damaged-1", "preferences.json.damaged-2",
                            "preferences.json.draft-Crash1234", "preferences.json.draft-Linked12",
                            "preferences.json.new", "preferences.json.new.link"));
}

// The save's path leads over a link to a second link and on to the real file. Writes must end in
// that file with both links in place, while the copies go beside the first link, in saves.
TEST_F(PreferencesTest, ASaveBehindALinkIsWrittenThroughItAndTheLinkStays) {
    const fs::path saves = folder() / "saves";
    const fs::path dotfiles = folder() / "dotfiles";
    fs::create_directories(saves);
    fs::create_directories(dotfiles);
    std::ofstream(dotfiles / "vorlaine.json") << SAVED;
    // A chain of two links.
    fs::create_symlink(dotfiles / "vorlaine.json", folder() / "hop");
    fs::create_symlink(folder() / "hop", saves / "preferences.json");
    {
        Preferences preferences;
        preferences.Open(saves);
        EXPECT_EQ(Entries(preferences), "Above=1 Name=ab Under=1");
        preferences.MarkDamaged("Name");
        RunFrames();
        TakeLog(LogLevel::Warning);
        // As a save of another version is, which the game then starts anew.
        EXPECT_EQ(preferences.SetAside("version-9"), saves / "preferences.json.version-9-1");
        // These changes come after the copy and are written by the destructor. The version copy
        // thus still has Above, while the real file is left with Name alone.
        preferences.DeleteAll();
        preferences.SetString("Name", "new");
    }
    EXPECT_TRUE(fs::is_symlink(saves / "preferences.json") && fs::is_symlink(folder() / "hop"));
    EXPECT_EQ(OnDisk("Name", saves), "new");
    EXPECT_EQ(OnDisk("Above", saves), "absent");
    EXPECT_THAT(ReadFile(dotfiles / "vorlaine.json"), HasSubstr("\"Name\": \"new\""));
    EXPECT_EQ(ReadFile(saves / "preferences.json.damaged-1"), SAVED);
    EXPECT_THAT(ReadFile(saves / "preferences.json.version-9-1"), HasSubstr("\"Above\": \"1\""));
    EXPECT_THAT(FilesIn(dotfiles), ElementsAre("vorlaine.json")) << "no draft is left";
}

// Covers a read-only file and a read-only folder, each met directly and through a link. The
// entries can still be read, but changes, marks and SetAside must leave the disk alone, with one
// error at Open.
TEST_F(PreferencesTest, AReadOnlySaveIsReadLeftAsItIsAndNothingIsSaved) {
    const fs::path file = folder() / "preferences.json";
    const fs::path elsewhere = folder() / "elsewhere";
    constexpr fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const struct {
        std::string_view why;
        std::function<void()> make;
    } cases[] = {
        {"preferences.json is read-only", [&] { fs::permissions(file, readOnly); }},
        {"preferences.json is read-only",
         [&] {
             // The real file moves to another folder and a link takes its place, so the right to
             // write has to be judged where the link leads.
             fs::create_directory(elsewhere);
             fs::rename(file, elsewhere / "kept.json");
             fs::permissions(elsewhere / "kept.json", readOnly);
             fs::create_symlink(elsewhere / "kept.json", file);
         }},
        {"is read-only, so", [&] { fs::permissions(folder(), readOnly | fs::perms::owner_exec); }},
        {"is read-only, so",
         [&] {
             fs::create_directory(elsewhere);
             fs::rename(file, elsewhere / "kept.json");
             fs::create_symlink(elsewhere / "kept.json", file);
             // Here the link's own folder can be written to, and the one with the real file can't.
             fs::permissions(elsewhere, readOnly | fs::perms::owner_exec);
         }},
    };
    for (const auto& [why, make] : cases) {
        Save(SAVED);
        make();
        // status follows a link, so these are the permissions of the real file.
        const fs::perms before = fs::status(file).permissions();
        {
            Preferences preferences;
            preferences.Open(folder());
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(why)));
            EXPECT_EQ(Entries(preferences), "Above=1 Name=ab Under=1") << why;
            preferences.MarkDamaged("Name");
            preferences.SetString("Above", "2");
            RunFrames(3);
            // Without a copy there is no path to return, so the caller can tell that the old save
            // wasn't kept.
            EXPECT_EQ(preferences.SetAside("version-9"), std::nullopt) << why;
        }
        EXPECT_EQ(ReadFile(file), SAVED) << why;
        EXPECT_EQ(fs::status(file).permissions(), before) << why;
        // The owner's right to write comes back here, as the next case's Save has to empty the
        // folder.
        fs::permissions(folder(), fs::perms::owner_all);
        if (fs::exists(elsewhere)) {
            fs::permissions(elsewhere, fs::perms::owner_all);
            EXPECT_THAT(FilesIn(elsewhere), ElementsAre("kept.json")) << why;
        }
        EXPECT_THAT(FilesIn(folder()), testing::IsSupersetOf({"preferences.json"})) << why;
        // The second name allowed is elsewhere, which two of the cases make themselves.
        EXPECT_LE(FilesIn(folder()).size(), 2u) << why << ": nothing else is written";
    }
}

// Opening a folder claims it for the process until the object is destroyed. The claim also covers
// a save reached through a link from another folder, while the same process may open the folder
// again.
TEST_F(PreferencesTest, OnlyOneCopyOfTheGameKeepsASaveFolderAtATime) {
    const fs::path linking = folder() / "linking";
    fs::create_directory(linking);
    auto preferences = std::make_unique<Preferences>();
    preferences->Open(folder());
    preferences->SetString("Name", "1");
    RunFrames();
    fs::create_symlink(folder() / "preferences.json", linking / "preferences.json");
    // Another copy of the game, which tells by its exit status whether it may keep the folder.
    const auto startsAnotherCopy = [](const fs::path& saves) {
        // A real second process is needed, as a second object in this one is let in.
        const pid_t child = fork();
        if (child == 0) {
            Preferences other;
            try {
                other.Open(saves);
            } catch (const LoggedError& error) {
                const std::string why = error.what();
                // _exit leaves at once, without running the exit handlers or flushing the buffered
                // output that the child has copied from the test. The parent takes any code but 0
                // as a refusal.
                _exit(why.find("Another copy of the game uses the saves in") != std::string::npos ? 1 : 2);
            }
            _exit(0);
        }
        int status = 0;
        // Waiting makes sure that the child is gone, and its claim with it, before the test goes
        // on.
        waitpid(child, &status, 0);
        // A child that was ended by a signal has no exit status and counts as refused.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    EXPECT_FALSE(startsAnotherCopy(folder()));
    EXPECT_FALSE(startsAnotherCopy(linking)) << "its save is a link into a folder in use";
    // The folder doesn't exist yet; Open makes it, as the list at the end shows.
    EXPECT_TRUE(startsAnotherCopy(folder() / "another"));
    EXPECT_EQ(OnDisk("Name"), "1") << "this copy may read it again";
    preferences.reset();
    EXPECT_TRUE(startsAnotherCopy(folder())) << "once this copy lets it go";
    EXPECT_THAT(FilesIn(folder()), ElementsAre("another", "linking", "preferences.json")) << "no lock is left";
}

TEST_F(PreferencesTest, ASaveOfAnotherVersionIsSetAsideAndOnlyTheLatestThreeCopiesStay) {
    // Acts out one whole start: the save is put in place, opened and set aside, and the object is
    // destroyed on return, which frees the folder for the next start.
    const auto setAside = [&](std::string_view saved) {
        std::ofstream(folder() / "preferences.json") << saved;
        Preferences preferences;
        preferences.Open(folder());
        return preferences.SetAside("version-9");
    };
    for (int start = 1; start <= 5; ++start) {
        EXPECT_EQ(setAside(fmt::format(R"({{"Name": "{}"}})", start)),
                  folder() / fmt::format("preferences.json.version-9-{}", start));
    }
    // The text equals that of copy 5, so SetAside returns that path in place of making a sixth.
    EXPECT_EQ(setAside(R"({"Name": "5"})"), folder() / "preferences.json.version-9-5") << "it is kept already";
    // Of the five copies made the oldest two, 1 and 2, are gone, while the save itself stays in
    // place.
    EXPECT_THAT(FilesIn(folder()), ElementsAre("preferences.json", "preferences.json.version-9-3",
                                               "preferences.json.version-9-4", "preferences.json.version-9-5"));
}

} // namespace
} // namespace Engine
