#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// One pixel, its colour already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Row 0 is the bottom one, as everywhere in the engine.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    Pixel* data() { return m_Pixels.data(); }
    std::span<Pixel> pixels() { return m_Pixels; }
    Pixel& at(int x, int y) { return m_Pixels[y * m_Width + x]; }
    const Pixel& at(int x, int y) const { return m_Pixels[y * m_Width + x]; }

    bool IsOpaque() const;

    /// The part that is not transparent, with a pixel to spare on each side where there is room, so that edges
    /// filter smoothly.
    PixelRect VisibleBounds() const;

    /// A copy of `area`. Where it reaches outside the bitmap, the nearest pixel is repeated.
    Bitmap Cropped(PixelRect area) const;
    /// Keeps only `area`, which lies inside the bitmap, in the memory that it has, so that a backdrop is never held
    /// twice on its way to a texture.
    void Crop(PixelRect area);

    /// A copy at half the size, each pixel the mean of four.
    Bitmap Halved() const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

} // namespace Engine
