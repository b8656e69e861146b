#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Maths.h"

namespace Engine {

struct RichCharacter {
    char32_t code = 0;
    std::optional<Color> color;
};

/// The characters of a UTF-8 text with its colour tags taken out. Anything else in angle brackets stays as text, and a
/// byte that is not UTF-8 becomes the replacement character.
std::vector<RichCharacter> ParseRichText(std::string_view text);

/// Whether a line may end between two characters: after a space or a hyphen, or beside a CJK character, but never so
/// that it ends with an opening mark or the next one begins with a closing mark.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace Engine
