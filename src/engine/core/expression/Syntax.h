#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A node of a parsed expression.
struct Syntax {
    enum class Kind {
        Int,
        Float,
        Text,
        Name,
        Call,
        Negate,
        Not,
        Multiply,
        Divide,
        Remainder,
        Add,
        Subtract,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Conditional,
    };

    /// Throws FormatError, saying where the text goes wrong.
    static Syntax Parse(std::string_view text);

    Kind kind;
    /// A literal as written, or the name of a parameter or function.
    std::string text;
    std::vector<Syntax> operands;
};

} // namespace Engine
