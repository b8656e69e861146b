/*
 * Checks that cropping a bitmap in place gives the same pixels as cropping into a copy, using a
 * bitmap whose pixels hold their own coordinates.
 */
#include "engine/platform/raster/Bitmap.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// Every pixel tells where it lies, so that a pixel out of place shows.
Bitmap Numbered(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
    }
    return bitmap;
}

TEST(BitmapTest, CroppingInPlaceKeepsWhatACopyKeeps) {
    // The areas touch different edges: the whole bitmap, its inside, the lower or right part, a
    // single row and a single column. After cropping to {1, 1, 5, 3}, pixel (0, 0) must hold what
    // was at (1, 1).
    const PixelRect areas[] = {
        {0, 0, 7, 5}, {1, 1, 5, 3}, {0, 2, 7, 3}, {3, 0, 4, 5}, {2, 4, 3, 1}, {6, 0, 1, 5},
    };
    for (const PixelRect& area : areas) {
        SCOPED_TRACE(testing::Message() << area.x << ", " << area.y << ", " << area.width << " by " << area.height);
        Bitmap bitmap = Numbered(7, 5);
        // Taken before Crop, which changes the bitmap itself.
        const Bitmap copy = bitmap.Cropped(area);
        bitmap.Crop(area);
        ASSERT_EQ(bitmap.width(), area.width);
        ASSERT_EQ(bitmap.height(), area.height);
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x)
                EXPECT_EQ(bitmap.at(x, y), copy.at(x, y)) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace Engine
