/*
 * Checks the text forms of DateTime and TimeSpan, and that dates outside the range or the calendar
 * are refused.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

TEST(DateTimeTest, ReadsBackItsOwnTextAndNothingElse) {
    EXPECT_EQ((DateTime() + TimeSpan::FromHours(18)).ToString(), "0001-01-01T18:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999");
    // The middle date crosses from a leap day to 2028-03-01T00:00:00.05, so carry and fraction are
    // both covered.
    for (const DateTime date : {DateTime(), DateTime(2028, 2, 29, 23, 59, 59).AddSeconds(1.05), DateTime::MaxValue()})
        EXPECT_EQ(DateTime::Parse(date.ToString()), date);
    // 2030 is no leap year, and hour 24 is refused too.
    for (const char* text : {"", "2030-01-01", "2030-02-29T00:00:00", "2030-01-01T24:00:00", "2030-01-01T00:00:00x"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    // A default DateTime is the earliest one, so nothing comes before it.
    EXPECT_THROW(DateTime().AddSeconds(-1), RangeError);
}

TEST(DateTimeTest, WritesASpanWithDaysAndFractionOnlyWhenItHasThem) {
    const DateTime noon(2030, 1, 1, 12);
    EXPECT_EQ((DateTime(2030, 1, 1, 17, 3, 7).AddSeconds(0.25) - noon).ToString(), "05:03:07.2500000");
    // 26 hours backwards: one day and two hours behind a single sign.
    EXPECT_EQ((noon - DateTime(2030, 1, 2, 14)).ToString(), "-1.02:00:00");
}

} // namespace
} // namespace Engine
