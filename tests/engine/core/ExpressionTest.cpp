/*
 * Evaluates expression texts and compares value and type, then checks that bad syntax throws on
 * construction and bad operations on evaluation.
 */
#include "engine/core/expression/Expression.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ExpressionTest, GivesValuesOfTheRightType) {
    // The sum of roundings is -1 + 1 + 2 + 7 = 9, with 2.5 going to the even 2. In the "Lv." case,
    // text on the left makes each + append, and null adds nothing. The "missing" operands prove
    // that branches not needed are never evaluated.
    const std::pair<const char*, Value> cases[] = {
        {"1 + 2 * 3 - -4", 11},
        {"10 - 3 - 2", 5},
        {"7 / 2", 3.5f},
        {"250 % 100 / 100", 0.5f},
        {"'Lv.' + (1 + 2) + 0.5 + null", "Lv.30.5"},
        {"'it\\'s\\n'", "it's\n"},
        {"1 == 1.0 && 1 != '1' && !(2 <= 1) && 'a' < 'b'", true},
        {"true || missing", true},
        {"1 > 2 ? missing : 3 > 2 ? 'b' : 'c'", "b"},
        {"Floor(-0.5) + Ceiling(0.2) + Round(2.5) + Int('7.9')", 9},
        {"Clamp(Abs(-7), 0, Min(9, 5.5))", 5.5f},
        {"Format('{1} {0} {2}', Fixed(3, 2), Percent(0.9876, 1), Pad(42, 5))", "98.8% 3.00 00042"},
        {"Upper(Default(missing, 'ss灯'))", "SS灯"},
    };
    for (const auto& [text, expected] : cases) {
        const Value value = Expression(text).Evaluate();
        EXPECT_TRUE(value == expected) << text << " gave the " << value.typeName() << " " << value.ToString();
    }
}

TEST(ExpressionTest, FailsWithCatchableErrors) {
    // The 9999 brackets must end in a FormatError, not exhaust the stack.
    for (const std::string& text :
         {std::string("1 +"), {"(1"}, {"1 2"}, {"'open"}, {"1.2.3"}, {"f(1,)"}, {"a = 1"}, std::string(9999, '(')})
        EXPECT_THROW(Expression{text}, FormatError) << text;
    for (const char* text : {"missing", "1 % 0", "2147483647 + 1", "1 && true", "null + 1", "Min(1)", "Format('{1}')"})
        EXPECT_THROW(Expression(text).Evaluate(), Error) << text;
}

} // namespace
} // namespace Engine
