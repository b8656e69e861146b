/*
 * Checks that a seed repeats its numbers, and that a range leaves out its upper end.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine {
namespace {

TEST(RandomTest, RepeatsForASeedAndFillsItsRange) {
    Random random(0);
    EXPECT_EQ(random.Range(0, 1 << 16), 0xcdaf);

    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(4, 4), 4);
}

} // namespace
} // namespace Engine
