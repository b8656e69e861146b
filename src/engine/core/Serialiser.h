#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Reader.h"

// Saved data: any value with a codec, as CBOR. Polymorphic objects come back as the kinds they were.

namespace Engine {

namespace Detail {

std::vector<std::uint8_t> EncodeWith(const std::function<void(const Writer&)>& write);
void DecodeWith(std::span<const std::uint8_t> bytes, std::string_view source,
                const std::function<void(const Reader&)>& read);

} // namespace Detail

template <class T>
std::vector<std::uint8_t> Encode(const T& value) {
    return Detail::EncodeWith([&](const Writer& writer) { writer.Write(value); });
}

/// Gives the whole value or throws ContentError naming `source`: lengths, depth and kinds are all checked.
template <class T>
T Decode(std::span<const std::uint8_t> bytes, std::string_view source) {
    T value{};
    Detail::DecodeWith(bytes, source, [&](const Reader& reader) { value = reader.Read<T>(); });
    return value;
}

} // namespace Engine
