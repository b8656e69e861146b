/*
 * Turns tagged UTF-8 into a flat list of characters with optional colours, and decides where a
 * line may break. Parsing eats the text from the front: at each position it tries a colour tag
 * first and otherwise decodes one character. Open colours form a stack, so closing an inner tag
 * brings back the outer colour.
 */
#include "engine/graphics/text/RichText.h"

#include "engine/core/Utf8.h"

namespace Engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr std::string_view OPEN_COLOR = "<color=";
constexpr std::string_view CLOSE_COLOR = "</color>";
constexpr std::u32string_view NEVER_FIRST =
    U",.!?:;)]%…、。，．！？：；）］｝」』】》〉”’・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NEVER_LAST = U"([（［｛「『【《〈“‘";

// The text must not be empty, since its first byte is read at once. At least one byte is always
// removed, which is what lets the parsing loop end.
char32_t TakeCharacter(std::string_view& text) {
    const std::size_t length = Utf8Length(text);
    const auto lead = static_cast<unsigned char>(text.front());
    if (length == 0) {
        // A character cut short, or written too long, shows once.
        text.remove_prefix(1);
        // Only a lead byte swallows the continuation bytes after it, so a stray continuation byte
        // counts as a character of its own.
        for (int taken = 0; lead >= 0xC0 && taken < 3 && !text.empty() && (text.front() & 0xC0) == 0x80; ++taken)
            text.remove_prefix(1);
        return REPLACEMENT;
    }
    // The mask strips the length bits from the lead byte. For E3 81 82 it is 0x0F, leaving 3;
    // adding six bits from each later byte gives 0xC1, then 0x3042.
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        code = code << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return code;
}

/// Takes a tag from the front of the text, if one is there, and keeps the stack of open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    // With no colour open, a closing tag falls through to the checks below and stays as text.
    if (text.starts_with(CLOSE_COLOR) && !colors.empty()) {
        text.remove_prefix(CLOSE_COLOR.size());
        colors.pop_back();
        return true;
    }
    const std::size_t end = text.starts_with(OPEN_COLOR) ? text.find('>') : text.npos;
    if (end == text.npos)
        return false;
    const std::optional<Color> color = Color::TryParse(text.substr(OPEN_COLOR.size(), end - OPEN_COLOR.size()));
    // Nothing has been removed yet, so an unreadable colour leaves the whole tag to be shown as
    // text.
    if (!color)
        return false;
    text.remove_prefix(end + 1);
    colors.push_back(*color);
    return true;
}

bool IsCjk(char32_t code) {
    // Hangul syllables, from 0xAC00, lie outside these ranges, so Korean words break at spaces.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> characters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors))
            continue;
        const char32_t code = TakeCharacter(text);
        // Dropping '\r' makes "\r\n" a single line break.
        if (code != '\r')
            characters.push_back(
                {code == '\t' ? U' ' : code, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return characters;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Decided before the mark tables are looked at, so a space allows a break whatever follows it.
    if (before == ' ')
        return true;
    const bool mayBreak = before == '-' || IsCjk(before) || IsCjk(after);
    return mayBreak && NEVER_FIRST.find(after) == NEVER_FIRST.npos && NEVER_LAST.find(before) == NEVER_LAST.npos;
}

} // namespace Engine
