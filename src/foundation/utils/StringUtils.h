#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QuilloTools::StringUtils {

/// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view str, char split);
/// The last and the first of those pieces: the whole text when it has no separator.
std::string LastAfter(std::string_view str, char split);
std::string BeginBefore(std::string_view str, char split);

/// These change the letters A to Z only, and throw RangeError for an empty text.
std::string FirstToLower(std::string str);
std::string FirstToUpper(std::string str);

constexpr bool IsUpper(char16_t c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsLower(char16_t c) {
    return c >= 'a' && c <= 'z';
}

/// 0.9753 gives "97.53%", in every language.
std::string Percent(float fraction);

/// "PnlStage" gives "Pnl Stage".
std::string ClassToName(std::string_view str);

} // namespace QuilloTools::StringUtils
