#pragma once

#include <ostream>

#include "engine/core/Value.h"

namespace Engine {

/// Shows a value in a failed comparison as its text and its type, such as `5 (int)`, `5 (float)` or `"5" (text)`,
/// which would otherwise read alike. The test framework finds it beside `Value`.
inline void PrintTo(const Value& value, std::ostream* out) {
    if (value.isNone()) {
        *out << "none";
        return;
    }
    if (value.Is<std::string>())
        *out << '"' << value.ToString() << '"';
    else
        *out << value.ToString();
    *out << " (" << value.typeName() << ')';
}

} // namespace Engine
