#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"

// CBOR read into JSON in one pass. JSON has no form for some well-formed CBOR; what stands in its place is the
// caller's to say, so that a saved entry loses only such a value rather than the whole.

namespace Engine {
namespace {

/// The bytes are not CBOR, or they end early.
class NotCbor : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum Major : std::uint8_t {
    UNSIGNED = 0,
    NEGATIVE = 1,
    BYTES = 2,
    TEXT = 3,
    ARRAY = 4,
    MAP = 5,
    TAG = 6,
    SIMPLE = 7,
};

constexpr std::uint8_t INDEFINITE = 31;
constexpr std::uint8_t BREAK = 0xff;
/// Says only that the bytes are CBOR, so its content is read through.
constexpr std::uint64_t SELF_DESCRIBED = 55799;

/// An IEEE half float, which no C++ type holds.
double HalfToDouble(std::uint16_t half) {
    const int exponent = (half >> 10) & 0x1f;
    const int fraction = half & 0x3ff;
    double magnitude = 0;
    if (exponent == 0)
        magnitude = std::ldexp(fraction, -24);
    else if (exponent == 31)
        magnitude = fraction == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    else
        magnitude = std::ldexp(fraction + 1024, exponent - 25);
    return (half & 0x8000) ? -magnitude : magnitude;
}

/// -1 - `argument`, which may be beyond every integer type: -18446744073709551616 at the most.
std::string NegativeText(std::uint64_t argument) {
    if (argument == std::numeric_limits<std::uint64_t>::max())
        return "-18446744073709551616";
    return fmt::format("-{}", argument + 1);
}

class CborReader {
public:
    CborReader(std::span<const std::uint8_t> bytes, const CborStandIns* standIns)
        : m_Bytes(bytes), m_StandIns(standIns) {}

    /// An empty entry is refused here alone, for what it is: no value at all, rather than one that ends early.
    Json ReadDocument() {
        if (m_Bytes.empty())
            throw NotCbor("it is empty");
        Json document = ReadItem();
        if (m_At != m_Bytes.size())
            throw NotCbor(fmt::format("more follows the value, at byte {}", m_At));
        return document;
    }

private:
    static constexpr int MAX_DEPTH = 128;

    struct Head {
        Major major;
        std::uint8_t info;
        std::uint64_t argument;
    };

    std::uint8_t NextByte() {
        if (m_At >= m_Bytes.size())
            throw NotCbor("it ends early");
        return m_Bytes[m_At++];
    }

    std::uint64_t ReadBigEndian(int count) {
        std::uint64_t number = 0;
        for (int index = 0; index < count; ++index)
            number = number << 8 | NextByte();
        return number;
    }

    Head ReadHead() {
        const std::size_t start = m_At;
        const std::uint8_t initial = NextByte();
        Head head{static_cast<Major>(initial >> 5), static_cast<std::uint8_t>(initial & 0x1f), 0};
        if (head.info < 24)
            head.argument = head.info;
        else if (head.info <= 27)
            head.argument = ReadBigEndian(1 << (head.info - 24));
        else if (head.info < INDEFINITE || head.major <= NEGATIVE || head.major == TAG)
            throw NotCbor(fmt::format("byte {} opens no value", start));
        return head;
    }

    /// No count can exceed the bytes left, since every element takes one at least.
    std::size_t CountOf(const Head& head) const {
        if (head.argument > m_Bytes.size() - m_At)
            throw NotCbor(fmt::format("it ends before its {} elements", head.argument));
        return static_cast<std::size_t>(head.argument);
    }

    /// Room for the first elements that a list or map claims, and no more: every level that is open claims nearly
    /// all of the bytes left, and the room that they reserved together would be many times the entry.
    template <class Elements>
    static void ReserveFor(Elements& elements, std::size_t count) {
        constexpr std::size_t MAX_RESERVED = 1024;
        elements.reserve(std::min(count, MAX_RESERVED));
    }

    bool AtBreak() {
        if (m_At >= m_Bytes.size())
            throw NotCbor("it ends early");
        if (m_Bytes[m_At] != BREAK)
            return false;
        ++m_At;
        return true;
    }

    /// Lists, maps and tags nest: their depth is bounded, since each level is a call.
    Json ReadItem() {
        const Head head = ReadHead();
        const bool nests = head.major == ARRAY || head.major == MAP || head.major == TAG;
        if (nests && ++m_Depth > MAX_DEPTH)
            throw NotCbor("it is nested too deeply");
        Json item = ReadValue(head);
        if (nests)
            --m_Depth;
        return item;
    }

    Json ReadValue(const Head& head) {
        switch (head.major) {
            case UNSIGNED:
                return head.argument;
            case NEGATIVE:
                if (head.argument > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                    return StandIn(NegativeText(head.argument) + ", a number below the smallest of 64 bits");
                return -1 - static_cast<std::int64_t>(head.argument);
            case BYTES:
                return Json::binary(ReadString<std::vector<std::uint8_t>>(head));
            case TEXT:
                return ReadString<std::string>(head);
            case ARRAY:
                return ReadArray(head);
            case MAP:
                return ReadMap(head);
            case TAG:
                return ReadTagged(head.argument);
            case SIMPLE:
                return ReadSimple(head);
        }
        throw NotCbor("no such kind");
    }

    template <class Content>
    Content ReadString(const Head& head) {
        Content content;
        if (head.info != INDEFINITE) {
            AppendChunk(content, head);
            return content;
        }
        // The chunks of a string of unknown length are strings of the same kind and known length.
        while (!AtBreak()) {
            const Head chunk = ReadHead();
            if (chunk.major != head.major || chunk.info == INDEFINITE)
                throw NotCbor(fmt::format("a piece of a string is no string of its kind, before byte {}", m_At));
            AppendChunk(content, chunk);
        }
        return content;
    }

    /// A string takes the bytes that are there, and so never more room than the entry.
    template <class Content>
    void AppendChunk(Content& content, const Head& chunk) {
        if (chunk.argument > m_Bytes.size() - m_At)
            throw NotCbor("it ends inside a string");
        const auto begin = m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_At);
        content.insert(content.end(), begin, begin + static_cast<std::ptrdiff_t>(chunk.argument));
        m_At += static_cast<std::size_t>(chunk.argument);
    }

    Json ReadArray(const Head& head) {
        Json array = Json::array();
        auto& elements = array.get_ref<Json::array_t&>();
        if (head.info == INDEFINITE) {
            while (!AtBreak())
                elements.push_back(ReadItem());
            return array;
        }
        const std::size_t count = CountOf(head);
        ReserveFor(elements, count);
        for (std::size_t index = 0; index < count; ++index)
            elements.push_back(ReadItem());
        return array;
    }

    Json ReadMap(const Head& head) {
        Json map = Json::object();
        if (head.info == INDEFINITE) {
            while (!AtBreak())
                ReadMember(map);
            return map;
        }
        const std::size_t count = CountOf(head);
        ReserveFor(map.get_ref<Json::object_t&>(), count);
        for (std::size_t index = 0; index < count; ++index)
            ReadMember(map);
        return map;
    }

    void ReadMember(Json& map) {
        const std::size_t keyAt = m_At;
        Json key = ReadItem();
        Json value = ReadItem();
        if (key.is_string()) {
            map[key.get_ref<const std::string&>()] = std::move(value);
            return;
        }
        const std::string why = fmt::format("its key at byte {} is no text", keyAt);
        if (!m_StandIns)
            throw NotCbor(why);
        m_StandIns->leftOut(why);
    }

    Json ReadTagged(std::uint64_t tag) {
        Json content = ReadItem();
        if (tag == SELF_DESCRIBED)
            return content;
        return StandIn(fmt::format("a value tagged {}, which the game doesn't read", tag));
    }

    Json ReadSimple(const Head& head) {
        switch (head.info) {
            case 20:
                return false;
            case 21:
                return true;
            case 22:
                return nullptr;
            case 23:
                return StandIn("undefined");
            case 24:
                if (head.argument < 32)
                    throw NotCbor(
                        fmt::format("the simple value {} is written long, before byte {}", head.argument, m_At));
                return StandIn(fmt::format("the simple value {}", head.argument));
            case 25:
                return ReadFloat(HalfToDouble(static_cast<std::uint16_t>(head.argument)));
            case 26:
                return ReadFloat(std::bit_cast<float>(static_cast<std::uint32_t>(head.argument)));
            case 27:
                return ReadFloat(std::bit_cast<double>(head.argument));
            case INDEFINITE:
                throw NotCbor(fmt::format("an end of a list stands alone at byte {}", m_At - 1));
            default:
                return StandIn(fmt::format("the simple value {}", head.argument));
        }
    }

    /// JSON has no form for NaN or the infinities, and no reader makes sense of them.
    Json ReadFloat(double number) {
        if (!std::isfinite(number))
            return StandIn(fmt::format("{}, which is no number the game can use", number));
        return number;
    }

    Json StandIn(const std::string& why) {
        if (!m_StandIns)
            throw NotCbor(why);
        return m_StandIns->value(why);
    }

    std::span<const std::uint8_t> m_Bytes;
    const CborStandIns* m_StandIns;
    std::size_t m_At = 0;
    int m_Depth = 0;
};

Json Read(std::span<const std::uint8_t> bytes, std::string_view source, const CborStandIns* standIns) {
    try {
        return CborReader(bytes, standIns).ReadDocument();
    } catch (const NotCbor& problem) {
        throw ContentError(fmt::format("{}: {}", source, problem.what()));
    }
}

} // namespace

Json ParseCbor(std::span<const std::uint8_t> bytes, std::string_view source) {
    return Read(bytes, source, nullptr);
}

Json ParseCbor(std::span<const std::uint8_t> bytes, std::string_view source, const CborStandIns& standIns) {
    return Read(bytes, source, &standIns);
}

} // namespace Engine
