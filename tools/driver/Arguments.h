#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Drive {

/// A command could not do what it says. It ends the script.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is left of a script's line, read from left to right. A missing or malformed argument throws.
///
/// Blanks separate the arguments, except inside double quotes or brackets, and a '#' there starts no comment.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return m_Rest.empty(); }

    /// Without its quotes, if it has any.
    std::string TakeWord();
    int TakeInt();
    float TakeFloat();
    Engine::Json TakeJson();

    /// Takes the next argument only if it is this word.
    bool TakeIf(std::string_view word);

private:
    std::string_view TakeToken();
    void SkipBlanksAndComment();

    std::string_view m_Rest;
};

} // namespace Drive
