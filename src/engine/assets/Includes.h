#pragma once

#include <string_view>

#include "engine/core/Json.h"

namespace Engine {

/// The document with every "include", "for", "when" and "${parameter}" worked out; docs/content.md has the rules.
/// Throws ContentError.
Json ExpandIncludes(const Json& document, std::string_view source);

} // namespace Engine
