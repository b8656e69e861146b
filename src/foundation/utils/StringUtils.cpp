#include "foundation/utils/StringUtils.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"

namespace QuilloTools::StringUtils {
namespace {

constexpr char CASE_DISTANCE = 'a' - 'A';

char& FirstOf(std::string& str) {
    if (str.empty())
        throw Engine::RangeError("An empty text has no first character");
    return str.front();
}

} // namespace

std::vector<std::string> Split(std::string_view str, char split) {
    std::vector<std::string> pieces(1);
    for (const char c : str) {
        if (c == split)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string LastAfter(std::string_view str, char split) {
    const size_t position = str.rfind(split);
    return std::string(position == str.npos ? str : str.substr(position + 1));
}

std::string BeginBefore(std::string_view str, char split) {
    return std::string(str.substr(0, str.find(split)));
}

std::string FirstToLower(std::string str) {
    if (char& first = FirstOf(str); IsUpper(first))
        first += CASE_DISTANCE;
    return str;
}

std::string FirstToUpper(std::string str) {
    if (char& first = FirstOf(str); IsLower(first))
        first -= CASE_DISTANCE;
    return str;
}

std::string Percent(float fraction) {
    return fmt::format("{:.2f}%", static_cast<double>(fraction) * 100);
}

std::string ClassToName(std::string_view str) {
    std::string name;
    for (const char c : str) {
        if (IsUpper(c) && !name.empty())
            name += ' ';
        name += c;
    }
    return name;
}

} // namespace QuilloTools::StringUtils
