/*
 * Stores pixels row after row in one block, and measures, cuts and shrinks them. Positions are
 * turned into indices with the current width and are not checked, so callers stay inside the
 * bitmap. Since colours are premultiplied, `Halved` can average each channel by itself without
 * clear pixels tinting the edges.
 */
#include "engine/platform/raster/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace Engine {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height, fill) {}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(m_Pixels, [](Pixel pixel) { return pixel.a == 255; });
}

PixelRect Bitmap::VisibleBounds() const {
    // The bounds start inside out, so the first visible row sets them all. Such a row makes `top`
    // at least 1, so a `top` of 0 at the end means that nothing is visible.
    int left = m_Width;
    int right = 0;
    int bottom = m_Height;
    int top = 0;
    for (int y = 0; y < m_Height; ++y) {
        const Pixel* row = &at(0, y);
        int first = 0;
        while (first < m_Width && row[first].a == 0)
            ++first;
        if (first == m_Width)
            continue;
        int last = m_Width - 1;
        // Needs no limit, as it stops at `first` at the latest.
        while (row[last].a == 0)
            --last;
        // With columns 3 to 5 visible in a width of 10, `left` becomes 2 and `right`, which is
        // exclusive, 7: five columns.
        left = std::min(left, std::max(first - 1, 0));
        right = std::max(right, std::min(last + 2, m_Width));
        bottom = std::min(bottom, std::max(y - 1, 0));
        top = std::min(y + 2, m_Height);
    }
    return top == 0 ? PixelRect{} : PixelRect{left, bottom, right - left, top - bottom};
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap copy(area.width, area.height);
    Pixel* out = copy.data();
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Pixel* row = &at(0, std::clamp(y, 0, m_Height - 1));
        for (int x = area.x; x < area.x + area.width; ++x)
            *out++ = row[std::clamp(x, 0, m_Width - 1)];
    }
    return copy;
}

void Bitmap::Crop(PixelRect area) {
    if (area == PixelRect{0, 0, m_Width, m_Height})
        return;
    // Each row moves down or left, never over a row that is still to come, though it may overlap its old place.
    for (int y = 0; y < area.height; ++y)
        std::memmove(data() + y * area.width, &at(area.x, area.y + y), sizeof(Pixel) * area.width);
    // Changed only after the moves, because `at` finds the old rows by the old width.
    m_Width = area.width;
    m_Height = area.height;
    m_Pixels.resize(static_cast<std::size_t>(area.width) * area.height);
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(m_Width / 2, 1), std::max(m_Height / 2, 1));
    for (int y = 0; y < half.m_Height; ++y) {
        // A side of 1 has no second pixel, so its only one counts twice. Of an odd side above 1
        // the last pixel is dropped: 5 becomes 2, made from pixels 0 to 3.
        const int upper = std::min(2 * y + 1, m_Height - 1);
        for (int x = 0; x < half.m_Width; ++x) {
            const int right = std::min(2 * x + 1, m_Width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel + at(2 * x, upper).*channel +
                                at(right, upper).*channel;
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, not 1.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

} // namespace Engine
