#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

/// Both throw ContentError naming `source`, and refuse nesting deep enough to exhaust the stack.
/// The text may hold comments.
Json ParseJson(std::string_view text, std::string_view source);
/// Also refuses what JSON has no form for, as the CBOR of `CborStandIns`.
Json ParseCbor(std::span<const std::uint8_t> bytes, std::string_view source);

/// What stands where well-formed CBOR holds what JSON has no form for: a tagged value (but for the tag that only says
/// that CBOR follows, which is read through), undefined and the other simple values, a float that is not finite, a
/// negative number below 64 bits, and a member of a map whose key is no text.
struct CborStandIns {
    /// What takes the value's place, told why it has none of its own.
    std::function<Json(const std::string& why)> value;
    /// Told of each member that is left out for its key.
    std::function<void(const std::string& why)> leftOut;
};

/// Throws ContentError only where the bytes are not CBOR, or end early.
Json ParseCbor(std::span<const std::uint8_t> bytes, std::string_view source, const CborStandIns& standIns);

} // namespace Engine
