#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "support/Hex.h"

namespace Engine {
namespace {

class CborReaderTest : public testing::Test {
protected:
    /// Every stand-in reads "?", and each member left out adds to `leftOut`.
    Json Read(std::string_view hex) {
        const CborStandIns standIns{
            [this](const std::string& why) {
                m_Whys.push_back(why);
                return Json("?");
            },
            [this](const std::string& why) { m_LeftOut.push_back(why); },
        };
        return ParseCbor(Hex(hex), "saved", standIns);
    }

    // Both lists grow over all the Read calls of a test.
    std::vector<std::string> m_Whys;
    std::vector<std::string> m_LeftOut;
};

TEST_F(CborReaderTest, ReadsWhatJsonHoldsAndPutsAStandInWhereItHasNoForm) {
    const struct {
        std::string_view hex;
        Json expected;
    } cases[] = {
        {"83 01 20 63 61 62 63", {1, -1, "abc"}},
        {"3b 7f ff ff ff ff ff ff ff", INT64_MIN},
        {"1b ff ff ff ff ff ff ff ff", UINT64_MAX},
        {"f9 5b d0", 250.0},
        {"fa 3f c0 00 00", 1.5},
        {"f4", false},
        {"f6", nullptr},
        {"5f 41 01 41 02 ff", Json::binary({1, 2})},
        {"7f 61 61 61 62 ff", "ab"},
        {"9f 01 bf 61 6b 02 ff ff", {1, {{"k", 2}}}},
        // Says only that CBOR follows.
        {"d9 d9 f7 01", 1},
        {"f7", "?"},
        {"c2 49 01 00 00 00 00 00 00 00 00", "?"},
        {"82 c1 1a 00 01 00 00 02", {"?", 2}},
        {"3b ff ff ff ff ff ff ff ff", "?"},
        {"f9 7e 00", "?"},
        {"fb 7f f0 00 00 00 00 00 00", "?"},
        {"f0", "?"},
        {"f8 ff", "?"},
    };
    for (const auto& [hex, expected] : cases)
        EXPECT_EQ(Read(hex), expected) << hex;
    EXPECT_THAT(m_Whys, testing::Contains("undefined"));
    EXPECT_THAT(m_Whys, testing::Contains(testing::HasSubstr("-18446744073709551616")));

    // The key 1 is not text, so that member is dropped along with its value and reading goes on at
    // "k".
    EXPECT_EQ(Read("a2 01 02 61 6b 03"), Json({{"k", 3}}));
    EXPECT_THAT(m_LeftOut, testing::ElementsAre(testing::HasSubstr("no text")));
}

TEST_F(CborReaderTest, RefusesBytesThatAreNoCborWhateverStandsInForTheRest) {
    std::string nested;
    // Each 81 opens a list of one element, so this is one level more than the 128 allowed.
    for (int depth = 0; depth < 129; ++depth)
        nested += "81 ";
    const struct {
        std::string hex;
        std::string_view why;
    } cases[] = {
        {"", "it is empty"},
        {"18", "it ends early"},
        {"1c", "opens no value"},
        {"ff", "an end of a list stands alone"},
        {"f8 10", "is written long"},
        {"7f 7f ff ff", "no string of its kind"},
        {"01 02", "more follows the value"},
        {"9b ff ff ff ff ff ff ff ff", "it ends before its"},
        {"62 61", "it ends inside a string"},
        {"c1", "it ends early"},
        {"5f 61 61 ff", "no string of its kind"},
        {nested + "00", "nested too deeply"},
    };
    for (const auto& [hex, why] : cases) {
        try {
            Read(hex);
            // Reached only if Read did not throw; the loop then goes on with the other cases.
            ADD_FAILURE() << hex << " is read";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(why)) << hex;
        }
    }
    // Dropping three characters, "81 ", takes away one level.
    EXPECT_NO_THROW(Read(nested.substr(3) + "00")) << "128 deep";
}

TEST_F(CborReaderTest, ReservesLittleRoomAheadOfWhatItReadsHoweverMuchIsClaimed) {
    // 120 nested lists or maps over a million zeros, each claiming a million elements, which the bytes left could
    // hold: room reserved for all that they claim would be gigabytes.
    constexpr std::uint32_t claimed = 1 << 20;
    // Both heads announce a count in four bytes. A map needs a key before its nested value, and
    // 0x60 is the empty text.
    const struct {
        std::string_view kind;
        std::uint8_t head;
        std::vector<std::uint8_t> beforeTheNext;
    } cases[] = {{"lists", 0x9a, {}}, {"maps", 0xba, {0x60}}};
    for (const auto& [kind, head, beforeTheNext] : cases) {
        std::vector<std::uint8_t> bytes;
        // 120 levels stay below the depth limit, so the refusal can't come from there.
        for (int depth = 0; depth < 120; ++depth) {
            bytes.push_back(head);
            // CBOR puts the highest byte first: 2^20 becomes 00 10 00 00.
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<std::uint8_t>(claimed >> shift));
            bytes.insert(bytes.end(), beforeTheNext.begin(), beforeTheNext.end());
        }
        bytes.resize(bytes.size() + claimed, 0);

        // In a copy of the tests whose address space can grow by a gigabyte only.
        const pid_t child = fork();
        // The limit is set in the child alone, since it would otherwise burden the tests that
        // follow. _exit leaves without running the parent's exit handlers or flushing its copied
        // buffers.
        if (child == 0) {
            std::size_t pages = 0;
            // The first number in statm is the size of the address space in pages.
            std::ifstream("/proc/self/statm") >> pages;
            const rlim_t room = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
            const rlimit limit{room, room};
            setrlimit(RLIMIT_AS, &limit);
            try {
                ParseCbor(bytes, "saved");
            } catch (const ContentError&) {
                _exit(0);
            } catch (...) {
                _exit(1);
            }
            _exit(2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // False if a signal ended the child, in which case there is no exit code to read.
        ASSERT_TRUE(WIFEXITED(status)) << kind << ": " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << kind << ": 1 for no room, 2 for no refusal";
    }
}

TEST_F(CborReaderTest, WithoutStandInsRefusesWhatJsonHasNoFormFor) {
    // Undefined, a tagged value, a NaN and a map key that is not text.
    for (const std::string_view hex : {"f7", "c1 00", "f9 7e 00", "a1 01 02"})
        EXPECT_THROW(ParseCbor(Hex(hex), "saved"), ContentError) << hex;
}

} // namespace
} // namespace Engine
