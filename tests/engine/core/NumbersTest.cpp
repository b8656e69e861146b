/*
 * Checks how numbers are rounded, added, subtracted, parsed and written as text, mostly at the
 * edges where plain C++ arithmetic would overflow or round another way.
 */
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>
#include <climits>
#include <cmath>

namespace Engine {

TEST(NumbersTest, RoundsHalvesToEvenAndSaturates) {
    // A half goes to its even neighbour, so 1.5 and 2.5 both give 2. 3e38 is past the end of int
    // and gives INT_MAX, and NaN gives 0.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {3e38f, INT_MAX}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(NumbersTest, SumsAndDifferencesStopAtTheEndsOfInt) {
    const struct {
        int a;
        int b;
        int sum;
        int difference;
    } cases[] = {
        {INT_MAX - 47, 100, INT_MAX, INT_MAX - 147}, {INT_MAX, INT_MAX, INT_MAX, 0},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1},         {-100, INT_MAX, INT_MAX - 100, INT_MIN},
        {100, INT_MIN, INT_MIN + 100, INT_MAX},      {-3, 5, 2, -8},
    };
    // In the first case the true sum is 53 past INT_MAX, so the result stays at INT_MAX instead of
    // wrapping round.
    for (const auto& [a, b, sum, difference] : cases) {
        EXPECT_EQ(SaturatingAdd(a, b), sum) << a << " + " << b;
        EXPECT_EQ(SaturatingSubtract(a, b), difference) << a << " - " << b;
    }
}

TEST(NumbersTest, ParsesOnlyWholeTexts) {
    EXPECT_EQ(TryParseFloat(" +1.5 "), 1.5f);
    for (const char* text : {"", "0-5", "1,5", "nan", "inf", "+-1"})
        EXPECT_FALSE(TryParseFloat(text)) << text;
    EXPECT_FALSE(TryParseInt("1.0"));
    EXPECT_EQ(FloatText(5.0f), "5");
    EXPECT_EQ(FloatText(0.1f), "0.1");
}

} // namespace Engine
