#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;

/// The standard alphabet, padded with '='.
std::string ToBase64(std::span<const uint8_t> bytes);
/// Throws FormatError for a wrong length or a character outside the alphabet.
Bytes FromBase64(std::string_view text);

} // namespace Engine
