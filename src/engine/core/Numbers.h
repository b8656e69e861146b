#pragma once

#include <optional>
#include <string>
#include <string_view>

// Rounding and number text. Halves go to the even neighbour, and no text depends on the locale.

namespace Engine {

float RoundHalfEven(float value);

/// Conversions to int saturate, and give 0 for NaN.
int TruncateToInt(double value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Stop at the ends of int rather than wrap, so that a count or a total that a player has pushed to the largest int
/// stays there.
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);

/// The shortest text that reads back as the same float, without an exponent: "5", "0.1", "-2.5".
std::string FloatText(float value);

/// The parsers allow blanks around the text and must consume all of it: "0-5" is no number.
std::optional<int> TryParseInt(std::string_view text);
/// Gives finite numbers only.
std::optional<float> TryParseFloat(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> TryParseBool(std::string_view text);

/// These throw FormatError where the forms above give nothing.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

std::string_view TrimBlanks(std::string_view text);

} // namespace Engine
