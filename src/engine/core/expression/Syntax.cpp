/*
 * Turns text into a tree by recursive descent, without a separate pass for tokens: the methods
 * take what they need from the front of m_Rest. ParseConditional is the loosest level, ParseBinary
 * sorts operators by precedence, and ParseOperand reads signs, literals, names and brackets, which
 * lead back to ParseConditional. The first mistake throws, with its position worked out from how
 * much text is left.
 */
#include "engine/core/expression/Syntax.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"

namespace Engine {
namespace {

using enum Syntax::Kind;

// A higher precedence binds tighter, and operators that share one group from the left.
struct BinaryOperator {
    std::string_view symbol;
    Syntax::Kind kind;
    int precedence;
};

/// A symbol comes before any shorter one that it starts with.
constexpr BinaryOperator BINARY_OPERATORS[] = {
    {"||", Or, 1},       {"&&", And, 2},         {"==", Equal, 3},
    {"!=", NotEqual, 3}, {"<=", LessOrEqual, 4}, {">=", GreaterOrEqual, 4},
    {"<", Less, 4},      {">", Greater, 4},      {"+", Add, 5},
    {"-", Subtract, 5},  {"*", Multiply, 6},     {"/", Divide, 6},
    {"%", Remainder, 6},
};

/// Bounds the depth of the tree, which is built and walked by recursion.
constexpr int MAX_OPERANDS = 256;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumberCharacter(char c) {
    return IsDigit(c) || c == '.';
}

// Digits may be allowed here because ParseOperand sends a leading digit to ParseNumber before it
// tries a name.
bool IsNameCharacter(char c) {
    return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

template <class... Operands>
Syntax Operation(Syntax::Kind kind, Operands... operands) {
    // Filled by push_back because a braced list would copy the operands, whole subtrees included.
    Syntax node{kind};
    (node.operands.push_back(std::move(operands)), ...);
    return node;
}

class Parser {
public:
    explicit Parser(std::string_view text) : m_Text(text), m_Rest(text) {}

    Syntax ParseAll() {
        Syntax root = ParseConditional();
        SkipBlanks();
        // In "1 2" the parser stops after the 1, and the 2 left over is reported here.
        if (!m_Rest.empty())
            Fail("an operator");
        return root;
    }

private:
    Syntax ParseConditional() {
        Syntax test = ParseBinary(1);
        if (!Take("?"))
            return test;
        Syntax whenTrue = ParseConditional();
        Expect(":");
        // The last branch is a whole conditional again, so a ? b : c ? d : e reads as a ? b : (c ?
        // d : e).
        return Operation(Conditional, std::move(test), std::move(whenTrue), ParseConditional());
    }

    // The right side accepts only tighter operators, so one of equal precedence comes back to this
    // loop. In 8 - 3 - 2 the inner call, asked for at least 6, leaves the second minus; 8 - 3
    // becomes the left side and the result is 3, not 7.
    Syntax ParseBinary(int lowestPrecedence) {
        Syntax left = ParseOperand();
        while (const BinaryOperator* found = TakeOperator(lowestPrecedence))
            left = Operation(found->kind, std::move(left), ParseBinary(found->precedence + 1));
        return left;
    }

    Syntax ParseOperand() {
        // Counts operands over the whole text and never goes down, because a flat chain such as 1
        // + 1 + 1 deepens the tree on its left side just as brackets do.
        if (++m_OperandCount > MAX_OPERANDS)
            Fail("a shorter expression");
        // A sign takes a single operand, so -2 * 3 is read as (-2) * 3.
        if (Take("-"))
            return Operation(Negate, ParseOperand());
        if (Take("!"))
            return Operation(Not, ParseOperand());
        if (Take("'"))
            return ParseText();
        if (Take("(")) {
            Syntax inner = ParseConditional();
            Expect(")");
            return inner;
        }
        // The failed Take calls above have already skipped the blanks, so the front is the
        // operand's first character.
        return !m_Rest.empty() && IsDigit(m_Rest.front()) ? ParseNumber() : ParseNameOrCall();
    }

    Syntax ParseNumber() {
        const std::string digits = TakeWhile(IsNumberCharacter);
        if (!TryParseFloat(digits))
            Fail("a number");
        // What passes as a float but not as an int becomes a Float. The node keeps the digits, and
        // evaluation parses them again.
        return {TryParseInt(digits) ? Int : Float, digits};
    }

    Syntax ParseText() {
        Syntax node{Text};
        for (char c = TakeTextCharacter(); c != '\''; c = TakeTextCharacter()) {
            // A backslash takes the next character along before the loop can test it, so an
            // escaped quote does not end the text. An n becomes a line break, and other characters
            // stand for themselves.
            if (c == '\\') {
                c = TakeTextCharacter();
                c = c == 'n' ? '\n' : c;
            }
            node.text += c;
        }
        return node;
    }

    Syntax ParseNameOrCall() {
        Syntax node{Name, TakeWhile(IsNameCharacter)};
        if (node.text.empty())
            Fail("a value");
        if (!Take("("))
            return node;
        node.kind = Call;
        // The closing bracket is tried first so that a call may have no arguments. After a comma a
        // value must follow, so f(1,) fails.
        while (!Take(")")) {
            if (!node.operands.empty() && !Take(","))
                Fail("',' or ')'");
            node.operands.push_back(ParseConditional());
        }
        return node;
    }

    const BinaryOperator* TakeOperator(int lowestPrecedence) {
        for (const BinaryOperator& candidate : BINARY_OPERATORS) {
            // The precedence is tested first because a successful Take consumes the symbol; an
            // operator that binds too loosely stays for an outer ParseBinary. Symbols that share a
            // beginning need equal precedence, or a refused "<=" could be taken as "<".
            if (candidate.precedence >= lowestPrecedence && Take(candidate.symbol))
                return &candidate;
        }
        return nullptr;
    }

    char TakeTextCharacter() {
        if (m_Rest.empty())
            Fail("a closing quote");
        const char c = m_Rest.front();
        m_Rest.remove_prefix(1);
        return c;
    }

    std::string TakeWhile(bool (*isWanted)(char)) {
        std::string taken;
        for (; !m_Rest.empty() && isWanted(m_Rest.front()); m_Rest.remove_prefix(1))
            taken += m_Rest.front();
        return taken;
    }

    bool Take(std::string_view symbol) {
        SkipBlanks();
        if (!m_Rest.starts_with(symbol))
            return false;
        m_Rest.remove_prefix(symbol.size());
        return true;
    }

    void Expect(std::string_view symbol) {
        if (!Take(symbol))
            Fail(fmt::format("'{}'", symbol));
    }

    // With only blanks left the search gives npos, which the minimum turns into the whole rest.
    void SkipBlanks() { m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(" \t\r\n"), m_Rest.size())); }

    [[noreturn]] void Fail(std::string_view wanted) const {
        // m_Rest is a tail of m_Text, so the difference in size is what has been taken: after 3
        // bytes the column is 4.
        const size_t column = m_Text.size() - m_Rest.size() + 1;
        throw FormatError(fmt::format("expected {} at character {} of \"{}\"", wanted, column, m_Text));
    }

    // Both views point into the caller's text, which must outlive the parser; the nodes hold
    // copies.
    std::string_view m_Text;
    std::string_view m_Rest;
    int m_OperandCount = 0;
};

} // namespace

Syntax Syntax::Parse(std::string_view text) {
    return Parser(text).ParseAll();
}

} // namespace Engine
