/*
 * Carries pictures between files and bitmaps by way of SDL surfaces. A surface begins with its top
 * row and has plain alpha, while a bitmap begins at the bottom and is premultiplied, so both
 * directions turn the rows over and decoding also weighs the colours. Rows are read and written as
 * `Pixel`, which holds only for the RGBA32 format; a decoded surface is therefore converted first
 * if it differs. Surfaces are held by owning pointers, so an exception frees them.
 */
#include "engine/platform/raster/PictureFile.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

Pixel* Row(const SDL_Surface& surface, int y) {
    // The pitch is in bytes and may exceed the pixels of a row, so the step is made before the
    // cast.
    return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

Surface Load(const std::filesystem::path& file, bool isSvg, int width) {
    if (!isSvg)
        return Own(IMG_Load(file.c_str()));
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream)
        return Own(nullptr);
    // A height of 0 lets SDL_image keep the drawing's proportions. It leaves the stream open,
    // hence the close below.
    Surface surface = Own(IMG_LoadSizedSVG_RW(stream, width, 0));
    SDL_RWclose(stream);
    return surface;
}

/// The top left `width` by `height` pixels, premultiplied and turned bottom up.
Bitmap ToBitmap(const SDL_Surface& surface, int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // Counted from `height`, not from the surface's own, so surplus rows are cut off at the
        // bottom of the picture.
        const Pixel* in = Row(surface, height - 1 - y);
        Pixel* out = &bitmap.at(0, y);
        for (int x = 0; x < width; ++x) {
            const Pixel p = in[x];
            // Adding 127 rounds to the nearest: 200 at alpha 127 is 99.6 and becomes 100.
            const auto weigh = [p](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
            out[x] = {weigh(p.r), weigh(p.g), weigh(p.b), p.a};
        }
    }
    return bitmap;
}

} // namespace

Bitmap DecodePicture(const std::filesystem::path& file, int width, float heightOverWidth) {
    const bool isSvg = file.extension() == ".svg";
    Surface surface = Load(file, isSvg, width);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w < 1 || surface->h < 1)
        throw ContentError(fmt::format("{}: cannot be decoded: {}", file.string(), SDL_GetError()));

    // The 0.001 saves a row when the product falls just short of a whole number: 63.9999 gives 64.
    if (isSvg) {
        // The rasteriser rounds its size up. A row that is only partly covered would show as a seam between tiles.
        const int height = std::max(static_cast<int>(width * heightOverWidth + 0.001f), 1);
        // The surface may also be smaller than asked for, and reading must stay inside it.
        return ToBitmap(*surface, std::min(width, surface->w), std::min(height, surface->h));
    }
    Bitmap bitmap = ToBitmap(*surface, surface->w, surface->h);
    // For a width of 200, 1000 pixels become 500 and then 250, which is less than 400 and stays. A
    // smaller picture is not enlarged. `width` must be at least 1, since halving stops at 1 and
    // the loop would not end.
    while (bitmap.width() >= 2 * width)
        bitmap = bitmap.Halved();
    return bitmap;
}

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, SDL_PIXELFORMAT_RGBA32));
    // Without a surface the loop is skipped, and the check below reports that failure together
    // with a failed save.
    for (int y = 0; surface && y < bitmap.height(); ++y) {
        std::transform(&bitmap.at(0, y), &bitmap.at(0, y) + bitmap.width(), Row(*surface, bitmap.height() - 1 - y),
                       [](Pixel p) {
                           // The colours stay premultiplied, so what is transparent comes out as
                           // if laid over black.
                           return Pixel{p.r, p.g, p.b, 255};
                       });
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Error(fmt::format("{}: cannot be written: {}", file.string(), SDL_GetError()));
}

} // namespace Engine
