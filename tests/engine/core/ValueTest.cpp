#include "engine/core/Value.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The printer is found through the value's own header alone, as in every other test.
TEST(ValueTest, AFailedComparisonShowsEachValueWithItsType) {
    const std::pair<Value, const char*> cases[] = {
        {Value(5), "5 (int)"},        {Value(5.0f), "5 (float)"}, {Value("5"), "\"5\" (text)"},
        {Value(true), "True (bool)"}, {Value(), "none"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(testing::PrintToString(value), expected);
    // Inside a list too, as a comparison of two lists shows them.
    EXPECT_EQ(testing::PrintToString(std::vector<Value>{1, "a"}), "{ 1 (int), \"a\" (text) }");
}

} // namespace
} // namespace Engine
