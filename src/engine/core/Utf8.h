#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// The length in bytes of the well-formed UTF-8 character that starts the text: 1 for ASCII, up to 4, and 0 for a
/// byte that starts none (a lone continuation, an overlong form, a surrogate, or a character cut short).
std::size_t Utf8Length(std::string_view text);

} // namespace Engine
