#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/platform/raster/Bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

/// A white glyph, and where its lower left corner lies from the pen on the baseline, in pixels.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;
    int bottom = 0;
};

/// One face of a font file. Measures are in ems and unhinted, so a text wraps alike on every screen.
class FontFace {
public:
    struct Glyph {
        /// 0 when the face lacks the character.
        unsigned index = 0;
        float advance = 0;
    };

    /// None when the file cannot be read as a font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int faceIndex);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    Glyph Find(char32_t character);

    /// Draws a glyph `size` pixels to the em, grown by `outline` pixels on every side.
    GlyphBitmap Rasterise(unsigned glyph, int size, float outline);

private:
    FontFace() = default;

    FT_LibraryRec_* m_Library = nullptr;
    FT_FaceRec_* m_Face = nullptr;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

} // namespace Engine
