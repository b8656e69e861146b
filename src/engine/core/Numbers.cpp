/*
 * Turns text into numbers and back, and rounds or adds without leaving the range of int. The Parse
 * functions wrap the TryParse ones through Require, which turns an empty result into an error. The
 * rounding functions pass their result to TruncateToInt, which does the saturating.
 */
#include "engine/core/Numbers.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars takes no plus sign. "+-5" keeps its plus and so fails, where stripping it would
    // give -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Checking the stop rejects "12px", of which from_chars would accept the 12.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

template <class T>
T Require(std::optional<T> parsed, std::string_view text, std::string_view expected) {
    if (!parsed)
        throw FormatError(fmt::format("\"{}\" is not {}", text, expected));
    return *parsed;
}

bool EqualsLowerCase(std::string_view text, std::string_view lowerCase) {
    // tolower is undefined for negative values, so the character is taken as unsigned.
    return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

} // namespace

float RoundHalfEven(float value) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // clamp would let NaN through, and casting it to int is undefined.
    if (std::isnan(value))
        return 0;
    // Clamps as double, which holds both ends of int exactly; a float would round the upper one to
    // 2147483648, which doesn't fit.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return TruncateToInt(RoundHalfEven(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both have the same sign, so that of b tells which end was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int SaturatingSubtract(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Subtracting a negative b can only overflow upwards.
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

std::string FloatText(float value) {
    char buffer[64];
    // Adding 0 turns -0 into 0, so the text is "0" and not "-0".
    const float withoutNegativeZero = value + 0.0f;
    const auto written = std::to_chars(buffer, std::end(buffer), withoutNegativeZero, std::chars_format::fixed);
    return {buffer, written.ptr};
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    const auto value = ParseWhole<float>(text);
    // from_chars also accepts "inf" and "nan", which are dropped here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> TryParseBool(std::string_view text) {
    text = TrimBlanks(text);
    if (EqualsLowerCase(text, "true"))
        return true;
    if (EqualsLowerCase(text, "false"))
        return false;
    return std::nullopt;
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "true or false");
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blanks alone the search gives npos, which min cuts to the size; below, npos + 1 wraps to
    // 0 and gives an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

} // namespace Engine
