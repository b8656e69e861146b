/*
 * Writes a value for test messages as its text, quoted for a string, then its type in brackets;
 * none stands alone.
 */
#include <ostream>

#include "engine/core/Value.h"

namespace Engine {

void PrintTo(const Value& value, std::ostream* out) {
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
