/*
 * Applies a binary operator to two finished values. Equality takes operands of any type, ordering
 * compares two texts as texts and otherwise needs numbers, and adding joins when either side is a
 * text. The remaining arithmetic converts both sides with AsNumber and stays in ints where it can.
 */
#include "engine/core/expression/Operators.h"

#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"

namespace Engine {
namespace {

using enum Syntax::Kind;

/// Wide enough to hold every int and every float exactly.
double Widened(const Value& value) {
    const Value number = AsNumber(value);
    return number.Is<int>() ? static_cast<double>(number.Get<int>()) : number.Get<float>();
}

std::partial_ordering Compare(const Value& left, const Value& right) {
    // Two texts compare byte by byte even when they spell numbers, so "10" comes before "9", while
    // the int 10 is greater than the text "9".
    if (left.Is<std::string>() && right.Is<std::string>())
        return left.Get<std::string>() <=> right.Get<std::string>();
    return Widened(left) <=> Widened(right);
}

bool AreEqual(const Value& left, const Value& right) {
    // Numbers compare by amount, so the int 5 equals the float 5. Other pairs need the same type,
    // so 5 and "5" are not equal.
    return left.isNumber() && right.isNumber() ? Compare(left, right) == 0 : left == right;
}

template <class Number>
Number Calculate(Syntax::Kind kind, Number left, Number right) {
    if (kind == Add)
        return left + right;
    if (kind == Subtract)
        return left - right;
    if (kind == Multiply)
        return left * right;
    // Covers the remainder as well, and floats, which would otherwise give infinity or NaN.
    if (right == 0)
        throw RangeError("Division by zero");
    // fmod keeps the sign of the left side, so -7 % 3 gives -1.
    return kind == Divide ? left / right : static_cast<Number>(std::fmod(left, right));
}

Value Arithmetic(Syntax::Kind kind, const Value& left, const Value& right) {
    // Division is done in floats even for two ints: 7 / 2 gives 3.5.
    if (kind == Divide || !left.Is<int>() || !right.Is<int>())
        return Calculate(kind, left.ToFloat(), right.ToFloat());
    // 64 bits hold the product of any two ints, so an overflow reaches the range test below
    // instead of being undefined.
    const int64_t result = Calculate<int64_t>(kind, left.Get<int>(), right.Get<int>());
    if (!std::in_range<int>(result))
        throw RangeError("The result is too large for an int");
    return static_cast<int>(result);
}

} // namespace

Value AsNumber(const Value& value) {
    if (value.isNumber())
        return value;
    // Stricter than ToFloat: a bool or none throws here instead of counting as a number.
    const std::string& text = value.Get<std::string>();
    const std::optional<int> whole = TryParseInt(text);
    return whole ? Value(*whole) : Value(ParseFloat(text));
}

Value ApplyOperator(Syntax::Kind kind, const Value& left, const Value& right) {
    switch (kind) {
        case Equal:
            return AreEqual(left, right);
        case NotEqual:
            return !AreEqual(left, right);
        case Less:
            return Compare(left, right) < 0;
        case LessOrEqual:
            return Compare(left, right) <= 0;
        case Greater:
            return Compare(left, right) > 0;
        case GreaterOrEqual:
            return Compare(left, right) >= 0;
        default:
            // Looks at the operands before AsNumber changes them: "1" + 2 gives "12", while "1" *
            // 2 gives 2.
            if (kind == Add && (left.Is<std::string>() || right.Is<std::string>()))
                return left.ToString() + right.ToString();
            return Arithmetic(kind, AsNumber(left), AsNumber(right));
    }
}

} // namespace Engine
