#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CodecFwd.h"

namespace Engine {

using Bytes = std::vector<uint8_t>;

/// The standard alphabet, padded with '='.
std::string ToBase64(std::span<const uint8_t> bytes);
/// Throws FormatError for a wrong length or a character outside the alphabet.
Bytes FromBase64(std::string_view text);

/// Written as Base64 text; null reads as no bytes.
template <>
struct Codec<Bytes> {
    static void Read(Bytes& value, const Reader& reader);
    static void Write(const Bytes& value, const Writer& writer);
};

} // namespace Engine
