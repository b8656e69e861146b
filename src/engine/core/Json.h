#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

/// Both throw ContentError naming `source`, and refuse nesting deep enough to exhaust the stack.
/// The text may hold comments.
Json ParseJson(std::string_view text, std::string_view source);
Json ParseCbor(std::span<const std::uint8_t> bytes, std::string_view source);

} // namespace Engine
