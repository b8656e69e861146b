/*
 * Finds a function by name and argument count in a fixed table and calls it with arguments that
 * are evaluated on access. Rounding and comparing go through Decimal, and AsNumber lets texts that
 * spell numbers take part. Helpers such as Abs and Smaller receive finished values, so they can
 * use one several times without evaluating its operand again.
 */
#include "engine/core/expression/BuiltInFunctions.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Decimal.h"
#include "engine/core/Numbers.h"
#include "engine/core/expression/Operators.h"

namespace Engine {
namespace {

using Arguments = Expression::Arguments;

constexpr int ANY_COUNT = -1;
constexpr int MAX_DIGITS = 20;

/// As a decimal, so that 0.125 and 2.675 are halves as they look.
Decimal Exact(const Value& value) {
    const Value number = AsNumber(value);
    return number.Is<int>() ? Decimal(number.Get<int>()) : Decimal::Parse(FloatText(number.Get<float>()));
}

int DigitCount(const Value& value) {
    return Clamp(Exact(value).ToInt(), 0, MAX_DIGITS);
}

Value Smaller(const Value& a, const Value& b) {
    // On a tie the first argument wins, so the smaller of the int 1 and the float 1 is the int. A
    // winning text comes back as the number it spells.
    return AsNumber(Exact(b) < Exact(a) ? b : a);
}

Value Larger(const Value& a, const Value& b) {
    return AsNumber(Exact(b) > Exact(a) ? b : a);
}

Value Abs(const Value& value) {
    // Subtracting from zero keeps an int an int, and the lowest int, which has no positive
    // counterpart, throws RangeError instead of overflowing.
    return Exact(value) < 0 ? ApplyOperator(Syntax::Kind::Subtract, 0, value) : AsNumber(value);
}

std::string Fixed(const Decimal& number, int digits) {
    // The rounding is done in decimal and the formatter only writes the result out. In binary
    // 2.675 lies just below the half and would come out as 2.67.
    return fmt::format("{:.{}f}", number.Round(digits).ToDouble(), digits);
}

// Argument 0 is the pattern, so {0} in it stands for argument 1. The values go in as texts, and a
// numeric form such as {:.2f} therefore fails. Without any arguments, arguments[0] throws
// RangeError.
Value Format(const Arguments& arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> texts;
    for (int i = 1; i < arguments.size(); ++i)
        texts.push_back(arguments[i].ToString());
    try {
        return fmt::vformat(arguments[0].ToString(), texts);
    } catch (const fmt::format_error& error) {
        throw FormatError(error.what());
    }
}

Value ShiftLetters(const Value& value, char fromA, char toA) {
    std::string text = value.ToString();
    for (char& c : text) {
        // Only the 26 ASCII letters from fromA on are moved, so the bytes of longer UTF-8
        // characters stay as they are.
        if (c >= fromA && c < fromA + 26)
            c += toA - fromA;
    }
    return text;
}

Value Default(const Arguments& arguments) {
    try {
        const Value value = arguments[0];
        if (!value.isNone())
            return value;
    } catch (const Error&) {
        // A failure is one of the things that the fallback is for.
    }
    // Evaluated only when it is needed, and outside the try, so that a failing fallback does
    // throw.
    return arguments[1];
}

struct Function {
    std::string_view name;
    int argumentCount;
    Value (*call)(const Arguments&);
};

// Clamp applies the upper limit last, so that limit wins when the two cross: 5 between 10 and 3
// gives 3. The width of Pad includes the sign, so -5 padded to 3 gives "-05".
constexpr Function FUNCTIONS[] = {
    {"Floor", 1, [](const Arguments& x) -> Value { return Exact(x[0]).Floor().ToInt(); }},
    {"Ceiling", 1, [](const Arguments& x) -> Value { return Exact(x[0]).Ceiling().ToInt(); }},
    {"Round", 1, [](const Arguments& x) -> Value { return Exact(x[0]).Round().ToInt(); }},
    {"Int", 1, [](const Arguments& x) -> Value { return Exact(x[0]).ToInt(); }},
    {"Float", 1, [](const Arguments& x) -> Value { return AsNumber(x[0]).ToFloat(); }},
    {"Text", 1, [](const Arguments& x) -> Value { return x[0].ToString(); }},
    {"Abs", 1, [](const Arguments& x) { return Abs(x[0]); }},
    {"Min", 2, [](const Arguments& x) { return Smaller(x[0], x[1]); }},
    {"Max", 2, [](const Arguments& x) { return Larger(x[0], x[1]); }},
    {"Clamp", 3, [](const Arguments& x) { return Smaller(Larger(x[0], x[1]), x[2]); }},
    {"Fixed", 2, [](const Arguments& x) -> Value { return Fixed(Exact(x[0]), DigitCount(x[1])); }},
    {"Percent", 2, [](const Arguments& x) -> Value { return Fixed(Exact(x[0]) * 100, DigitCount(x[1])) + '%'; }},
    {"Pad", 2,
     [](const Arguments& x) -> Value { return fmt::format("{:0{}}", Exact(x[0]).ToInt(), DigitCount(x[1])); }},
    {"Upper", 1, [](const Arguments& x) { return ShiftLetters(x[0], 'a', 'A'); }},
    {"Lower", 1, [](const Arguments& x) { return ShiftLetters(x[0], 'A', 'a'); }},
    {"Format", ANY_COUNT, Format},
    {"Default", 2, Default},
};

} // namespace

Value CallBuiltInFunction(std::string_view name, const Arguments& arguments) {
    for (const Function& function : FUNCTIONS) {
        // A known name with the wrong number of arguments matches no row and ends in the same
        // error as an unknown name.
        const bool takesThem = function.argumentCount == arguments.size() || function.argumentCount == ANY_COUNT;
        if (function.name == name && takesThem)
            return function.call(arguments);
    }
    throw MissingKeyError(fmt::format("No function \"{}\" gives a value for these arguments", name));
}

} // namespace Engine
