/*
 * Checks decimal arithmetic through the text of its results, then comparison, conversion and the
 * limits at which it throws.
 */
#include "engine/core/Decimal.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

// This is 2^96 - 1.
const std::string LARGEST = "79228162514264337593543950335";

TEST(DecimalTest, ComputesExactlyAndRoundsWhatDoesNotFit) {
    const Decimal third = Decimal{1} / 3;
    // Ties go to the even digit: 0.025 becomes 0.02 and -0.035 becomes -0.04. Floats are taken at
    // seven significant digits, which turns -16777216 into -16777220. The sum with 1000000000000
    // keeps only 16 places, as 29 digits are all that fit.
    const std::pair<Decimal, std::string> cases[] = {
        {0.1_dec + 0.2_dec, "0.3"},
        {0.01_dec - 1, "-0.99"},
        {12.345_dec * -100, "-1234.5"},
        {240 / 0.01_dec, "24000"},
        {Decimal{-2} / 3, "-0.6666666666666666666666666667"},
        {third * third, "0.1111111111111111111111111111"},
        {third + 1000000000000LL, "1000000000000.3333333333333333"},
        {Decimal::Parse(LARGEST) - Decimal::Parse("0.5000000000000000000000000001"), "79228162514264337593543950334"},
        {(0.025_dec).Round(2), "0.02"},
        {(-0.035_dec).Round(2), "-0.04"},
        {(-1.5_dec).Floor(), "-2"},
        {(-1.5_dec).Ceiling(), "-1"},
        {Decimal::FromFloat(0.1f), "0.1"},
        {Decimal::FromFloat(12.346f), "12.346"},
        {Decimal::FromFloat(-16777216.0f), "-16777220"},
        {Decimal::FromFloat(1e-40f), "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString(), text);
}

TEST(DecimalTest, ComparesByValueAcrossScales) {
    EXPECT_EQ(1.50_dec, 1.5_dec);
    EXPECT_LT(-0.01_dec, 0);
    // Bringing both to 28 places would overflow 96 bits, so the comparison has to cope without
    // that.
    EXPECT_GT(Decimal::Parse(LARGEST), Decimal{1} / 3);
    EXPECT_EQ((-2.9_dec).ToInt(), -2);
    EXPECT_EQ((12.346_dec).ToFloat(), 12.346f);
}

TEST(DecimalTest, RefusesWhatItCannotHold) {
    // 1e29 is above LARGEST, which is about 7.9e28.
    for (const char* text : {"", ".", "-", "1.2.3", "0-5", "1e", "1e29"})
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
    EXPECT_THROW(Decimal::Parse(LARGEST) + 1, RangeError);
    EXPECT_THROW(Decimal::Parse(LARGEST) * Decimal::Parse(LARGEST), RangeError);
    EXPECT_THROW(Decimal{1} / 0, RangeError);
    // 2^31 is one more than an int holds.
    EXPECT_THROW(Decimal{1LL << 31}.ToInt(), RangeError);
}

} // namespace
} // namespace Engine
