/*
 * Measures and draws the glyphs of one font face with FreeType. `Find` turns a character into a
 * glyph index and an advance for laying out text, and `Rasterise` draws that index at a given
 * size. `Rasterise` changes the pixel size set on the face, but `Find` reads unscaled font units,
 * so the two may be called in any order.
 */
#include "engine/platform/raster/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    // If no stroker can be made, the glyph stays as it was and is drawn without growing.
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    // The radius is in 64ths too: 1.5 pixels become 96.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone makes a filled, larger shape rather than a ring. It takes the place
    // of the glyph passed in.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ true);
    FT_Stroker_Done(stroker);
}

/// With a clear pixel all round, so that the glyph filters smoothly when it is scaled or turned.
GlyphBitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // FreeType's `top` is the height of the upper edge above the baseline. With a `top` of 10 and
    // 12 rows the glyph reaches down to -2, and the clear pixel makes that -3.
    GlyphBitmap result{Bitmap(width + 2, height + 2), glyph.left - 1, glyph.top - height - 1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // FreeType's first row is the top one, so row 0 goes to row `height`, just under the
            // clear one. Coverage in all four channels is white, premultiplied.
            const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            result.bitmap.at(x + 1, height - y) = {coverage, coverage, coverage, coverage};
        }
    }
    return result;
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int faceIndex) {
    std::unique_ptr<FontFace> face(new FontFace);
    if (FT_Init_FreeType(&face->m_Library) != 0 ||
        FT_New_Face(face->m_Library, file.c_str(), faceIndex, &face->m_Face) != 0)
        return nullptr;
    return face;
}

FontFace::~FontFace() {
    // Closes the face as well, since it belongs to the library.
    FT_Done_FreeType(m_Library);
}

FontFace::Glyph FontFace::Find(char32_t character) {
    // A character that the face lacks is remembered too, with index 0.
    const auto [entry, isNew] = m_Glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(m_Face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(m_Face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        // From font units to ems: 1024 of 2048 units are 0.5.
        glyph.advance = static_cast<float>(advance) / m_Face->units_per_EM;
    }
    return glyph;
}

GlyphBitmap FontFace::Rasterise(unsigned index, int size, float outline) {
    FT_Glyph glyph = nullptr;
    // A width of 0 means the same as the height. Embedded bitmaps are refused because only an
    // outline can be grown.
    if (FT_Set_Pixel_Sizes(m_Face, 0, size) != 0 ||
        FT_Load_Glyph(m_Face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_Face->glyph, &glyph) != 0)
        return {};
    if (outline > 0)
        Grow(m_Library, glyph, outline);
    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true) == 0)
        result = ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    // The conversion replaces the glyph when it succeeds and leaves it when it fails, so there is
    // one glyph to free either way.
    FT_Done_Glyph(glyph);
    return result;
}

} // namespace Engine
