#include "engine/assets/SaveText.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"

namespace Engine::SaveText {
namespace {

/// A blank as JSON has them, between the parts of a file that can be read whole.
bool IsJsonBlank(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

/// A bare control byte counts as a blank between the parts of an entry on a line: damage may leave one where a line
/// break was.
void SkipBlanks(std::string_view& line) {
    while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ')
        line.remove_prefix(1);
}

/// The blanks, braces and commas between entries.
bool IsFrame(char letter) {
    return static_cast<unsigned char>(letter) <= ' ' || letter == '{' || letter == '}' || letter == ',';
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xc0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xe0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    }
}

/// The code unit of `\uXXXX` at the start of the text; none where it is not one.
std::optional<char32_t> TakeCodeUnit(std::string_view& text) {
    if (text.size() < 6 || !text.starts_with("\\u"))
        return std::nullopt;
    char32_t code = 0;
    for (const char digit : text.substr(2, 4)) {
        const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                          : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                          : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                         : -1;
        if (value < 0)
            return std::nullopt;
        code = code * 16 + static_cast<char32_t>(value);
    }
    text.remove_prefix(6);
    return code;
}

/// Takes an escape that starts the text, as JSON writes one; false where it is none.
bool TakeEscape(std::string_view& text, std::string& decoded) {
    constexpr std::string_view ESCAPED = "\"\\/bfnrt";
    constexpr std::string_view MEANT = "\"\\/\b\f\n\r\t";
    if (const std::size_t which = ESCAPED.find(text[1]); which != std::string_view::npos) {
        decoded += MEANT[which];
        text.remove_prefix(2);
        return true;
    }
    const std::optional<char32_t> unit = TakeCodeUnit(text);
    if (!unit || (*unit >= 0xdc00 && *unit <= 0xdfff))
        return false;
    if (*unit < 0xd800 || *unit > 0xdbff) {
        AppendUtf8(decoded, *unit);
        return true;
    }
    // The first half of a character beyond the first 65,536, which needs its second.
    const std::optional<char32_t> low = TakeCodeUnit(text);
    if (!low || *low < 0xdc00 || *low > 0xdfff)
        return false;
    AppendUtf8(decoded, 0x10000 + ((*unit - 0xd800) << 10) + (*low - 0xdc00));
    return true;
}

/// The bytes before the quote that ends the text, escapes and all; all of them where none ends it.
std::size_t LengthBeforeQuote(std::string_view text) {
    std::size_t at = text.find_first_of("\"\\");
    while (at < text.size() && text[at] == '\\')
        at = text.find_first_of("\"\\", at + 2);
    return std::min(at, text.size());
}

/// Takes the text that starts `rest`, up to its closing quote, decoded; none where no whole text does. Damage to a
/// byte inside it, leaving one that is no UTF-8, costs only that byte, which is replaced; a bare control character is
/// read as it is, and an escape whose letter damage took loses its backslash.
std::optional<std::string> TakeQuoted(std::string_view& rest, bool& isMended) {
    if (!rest.starts_with('"'))
        return std::nullopt;
    std::string decoded;
    std::string_view text = rest.substr(1);
    // A text takes no more room than its bytes, but where damage left bytes that are no UTF-8, however it is read in
    // pieces.
    decoded.reserve(LengthBeforeQuote(text));
    while (!text.empty()) {
        const auto isPlain = [](char letter) {
            return static_cast<unsigned char>(letter) < 0x80 && letter != '"' && letter != '\\';
        };
        // Most of a text is plain, and is taken a run at a time.
        const std::size_t plain = std::ranges::find_if_not(text, isPlain) - text.begin();
        decoded += text.substr(0, plain);
        text.remove_prefix(plain);
        if (text.empty())
            break;
        const auto code = static_cast<unsigned char>(text.front());
        if (code == '"') {
            rest = text.substr(1);
            return decoded;
        }
        if (code == '\\' && text.size() > 1 && static_cast<unsigned char>(text[1]) >= 0x20 &&
            static_cast<unsigned char>(text[1]) < 0x80) {
            if (!TakeEscape(text, decoded))
                return std::nullopt;
        } else if (code == '\\') {
            isMended = true;
            text.remove_prefix(1);
        } else if (const std::size_t length = Utf8Length(text)) {
            decoded += text.substr(0, length);
            text.remove_prefix(length);
        } else {
            isMended = true;
            decoded += "\uFFFD";
            text.remove_prefix(1);
        }
    }
    return std::nullopt;
}

/// Takes the text that starts the line, and the blanks after it; none where no whole text does.
std::optional<std::string> TakeText(std::string_view& line, bool& isMended) {
    std::optional<std::string> text = TakeQuoted(line, isMended);
    if (text)
        SkipBlanks(line);
    return text;
}

/// Passes over a value that is no text, and tells what it is; none where it is no value. Its inside is not read, since
/// the entry is lost whatever it holds.
std::optional<std::string_view> SkipValue(std::string_view& rest) {
    const char first = rest.front();
    if (first == '[' || first == '{') {
        int depth = 0;
        for (std::size_t at = 0; at < rest.size(); ++at) {
            const char letter = rest[at];
            if (letter == '"') {
                std::string_view text = rest.substr(at);
                bool isMended = false;
                if (!TakeQuoted(text, isMended))
                    return std::nullopt;
                at = rest.size() - text.size() - 1;
            } else if (letter == '[' || letter == '{') {
                ++depth;
            } else if ((letter == ']' || letter == '}') && --depth == 0) {
                rest.remove_prefix(at + 1);
                return first == '[' ? "a list" : "a record";
            }
        }
        return std::nullopt;
    }
    const auto isWordLetter = [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') ||
               (letter >= 'A' && letter <= 'Z') || letter == '+' || letter == '-' || letter == '.';
    };
    const std::string_view word = rest.substr(0, std::ranges::find_if_not(rest, isWordLetter) - rest.begin());
    std::optional<std::string_view> kind;
    if (word == "true" || word == "false")
        kind = "true or false";
    else if (word == "null")
        kind = "null";
    else if (!word.empty() && (word.front() == '-' || (word.front() >= '0' && word.front() <= '9')))
        kind = "a number";
    if (kind)
        rest.remove_prefix(word.size());
    return kind;
}

/// Reads a file that JSON can read as a record. It stops at the first part that it can't.
class WholeReader {
public:
    explicit WholeReader(std::string_view file) : m_File(file), m_Rest(file) {}

    WholeFile Read() {
        SkipJsonBlanks();
        if (m_Rest.empty())
            return {.why = "it is empty"};
        if (!Take('{'))
            return Failed("a '{'");
        SkipJsonBlanks();
        if (!Take('}')) {
            do {
                if (!TakeEntry() || m_Read.isTooMany)
                    return std::move(m_Read);
                SkipJsonBlanks();
            } while (TakeComma());
            if (!Take('}'))
                return Failed("a ',' or a '}'");
        }
        SkipJsonBlanks();
        if (!m_Rest.empty())
            return Failed("nothing after the last '}'");
        return std::move(m_Read);
    }

private:
    void SkipJsonBlanks() { m_Rest.remove_prefix(std::ranges::find_if_not(m_Rest, IsJsonBlank) - m_Rest.begin()); }

    bool Take(char letter) {
        if (!m_Rest.starts_with(letter))
            return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    bool TakeComma() {
        if (!Take(','))
            return false;
        SkipJsonBlanks();
        return true;
    }

    bool TakeEntry() {
        Entry entry;
        std::optional<std::string> key = TakeQuoted(m_Rest, entry.isMended);
        if (!key)
            return Fail("a key");
        entry.key = std::move(*key);
        SkipJsonBlanks();
        if (!Take(':'))
            return Fail("a ':'");
        SkipJsonBlanks();
        if (m_Rest.starts_with('"')) {
            entry.text = TakeQuoted(m_Rest, entry.isMended);
            if (!entry.text)
                return Fail("a text");
        } else if (const std::optional<std::string_view> kind = m_Rest.empty() ? std::nullopt : SkipValue(m_Rest)) {
            entry.kind = *kind;
        } else {
            return Fail("a value");
        }
        Keep(std::move(entry));
        return true;
    }

    void Keep(Entry entry) {
        if (m_Read.entries.size() == LARGEST_ENTRY_COUNT) {
            m_Read = {.why = fmt::format("it holds more than {} entries", LARGEST_ENTRY_COUNT), .isTooMany = true};
            return;
        }
        m_Read.entries.push_back(std::move(entry));
    }

    bool Fail(std::string_view expected) {
        m_Read = Failed(expected);
        return false;
    }

    WholeFile Failed(std::string_view expected) const {
        const std::string_view before = m_File.substr(0, m_File.size() - m_Rest.size());
        return {.why = fmt::format("{} was expected on line {}", expected, 1 + std::ranges::count(before, '\n'))};
    }

    std::string_view m_File;
    std::string_view m_Rest;
    WholeFile m_Read;
};

} // namespace

WholeFile ReadWholeFile(std::string_view file) {
    return WholeReader(file).Read();
}

LineRead ReadLine(std::string_view line) {
    LineRead read;
    while (true) {
        line.remove_prefix(std::ranges::find_if_not(line, IsFrame) - line.begin());
        if (line.empty())
            return read;
        std::string_view rest = line;
        Entry entry;
        std::optional<std::string> key = TakeText(rest, entry.isMended);
        if (key && rest.starts_with(':')) {
            rest.remove_prefix(1);
            SkipBlanks(rest);
            entry.text = TakeText(rest, entry.isMended);
        }
        if (!entry.text || !(rest.empty() || rest.starts_with(',') || rest.starts_with('}'))) {
            read.rest = line;
            return read;
        }
        entry.key = std::move(*key);
        read.entries.push_back(std::move(entry));
        line = rest;
    }
}

std::optional<std::string> KeyIn(std::string_view rest) {
    const std::size_t quote = rest.find('"');
    if (quote == std::string_view::npos)
        return std::nullopt;
    rest.remove_prefix(quote);
    bool isMended = false;
    std::optional<std::string> key = TakeText(rest, isMended);
    return key && rest.starts_with(':') ? key : std::nullopt;
}

namespace {

/// Whether the whole text is UTF-8.
bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8Length(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

/// Writes the text quoted, as JSON's writer does with no escape for letters beyond ASCII.
void AppendQuoted(std::string& file, std::string_view text) {
    if (!IsUtf8(text)) {
        // Bytes that are no UTF-8 are replaced, as the JSON writer replaces them.
        file += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    constexpr std::string_view ESCAPED = "\"\\\b\f\n\r\t";
    constexpr std::string_view LETTERS = "\"\\bfnrt";
    file += '"';
    for (const char letter : text) {
        if (const std::size_t which = ESCAPED.find(letter); which != std::string_view::npos) {
            file += '\\';
            file += LETTERS[which];
        } else if (static_cast<unsigned char>(letter) < 0x20) {
            file += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            file += letter;
        }
    }
    file += '"';
}

} // namespace

std::string WriteFile(const std::map<std::string, std::string, std::less<>>& entries) {
    if (entries.empty())
        return "{}";
    std::size_t size = 4;
    for (const auto& [key, text] : entries)
        size += key.size() + text.size() + 10;
    std::string file;
    file.reserve(size);
    file += '{';
    for (const auto& [key, text] : entries) {
        file += file.size() == 1 ? "\n  " : ",\n  ";
        AppendQuoted(file, key);
        file += ": ";
        AppendQuoted(file, text);
    }
    file += "\n}";
    return file;
}

} // namespace Engine::SaveText
