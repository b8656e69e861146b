#pragma once

#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

namespace Engine {

/// Bytes written as hex, with spaces between them as a reader likes: "c2 49 01".
inline std::vector<std::uint8_t> Hex(std::string_view text) {
    std::istringstream hex{std::string(text)};
    std::vector<std::uint8_t> bytes;
    for (unsigned byte = 0; hex >> std::hex >> byte;)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

} // namespace Engine
