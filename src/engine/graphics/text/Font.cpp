/*
 * Finds the glyph for a character by trying a display face and then a CJK face, both chosen by the
 * font's weight and the latter also by its region. One shared library opens each face on first
 * request, keeps the result and holds the region used by fonts that name none. Glyphs carry plain
 * pointers to faces which that library owns.
 */
#include "engine/graphics/text/Font.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/raster/FontFace.h"

namespace Engine {
namespace {

constexpr std::string_view FONTS_FOLDER = "/usr/share/fonts";

/// A font file under the fonts folder, and one face of it.
using FaceName = std::pair<std::string_view, int>;

FaceName DisplayFace(FontWeight weight) {
    const bool isBold = weight == FontWeight::Bold;
    return {isBold ? "truetype/quicksand/Quicksand-Bold.ttf" : "truetype/quicksand/Quicksand-Medium.ttf", 0};
}

FaceName CjkFace(FontWeight weight, FontRegion region) {
    const bool isBold = weight == FontWeight::Bold;
    // One collection file holds the regional variants, so the region picks a face index within it.
    // Anything but the two Chinese regions gets face 0.
    const int face = region == FontRegion::SimplifiedChinese ? 2 : region == FontRegion::TraditionalChinese ? 3 : 0;
    return {isBold ? "opentype/noto/NotoSansCJK-Bold.ttc" : "opentype/noto/NotoSansCJK-Regular.ttc", face};
}

struct FontLibrary {
    /// A face that is not installed is reported once.
    FontFace* Open(const FaceName& name) {
        // The entry is made before the file is opened and stays null on failure, so later requests
        // neither touch the disk nor warn again.
        const auto [entry, isNew] = faces.try_emplace(name);
        if (isNew) {
            const std::filesystem::path file = std::filesystem::path(FONTS_FOLDER) / name.first;
            entry->second = FontFace::Open(file, name.second);
            if (!entry->second)
                Log::Warning("The font {} is not installed.", file.string());
        }
        return entry->second.get();
    }

    FontRegion defaultRegion = FontRegion::Japanese;
    // The keys only view their file names. That works because the names come from string literals;
    // a name built at run time would dangle.
    std::map<FaceName, std::unique_ptr<FontFace>> faces;
};

} // namespace

static EnumNames NamesOf(FontWeight) {
    return {{"Bold", FontWeight::Bold}, {"Medium", FontWeight::Medium}};
}

static EnumNames NamesOf(FontRegion) {
    using enum FontRegion;
    return {{"Default", Default},
            {"Japanese", Japanese},
            {"SimplifiedChinese", SimplifiedChinese},
            {"TraditionalChinese", TraditionalChinese}};
}

void Font::Describe(TypeBuilder<Font>& type) {
    type.Field("weight", &Font::m_Weight);
    type.Field("region", &Font::m_Region);
}

void Font::SetDefaultRegion(FontRegion region) {
    Service<FontLibrary>().defaultRegion = region;
}

FontRegion Font::RegionOf(const Font* font) {
    // Accepts null, and reads the default at each call, so a later change of it reaches fonts that
    // name no region.
    return font && font->m_Region != FontRegion::Default ? font->m_Region : Service<FontLibrary>().defaultRegion;
}

FontGlyph Font::FindGlyph(const Font* font, char32_t character) {
    const FontWeight weight = font ? font->m_Weight : FontWeight::Bold;
    FontGlyph found;
    for (const FaceName& name : {DisplayFace(weight), CjkFace(weight, RegionOf(font))}) {
        if (FontFace* face = Service<FontLibrary>().Open(name)) {
            const FontFace::Glyph glyph = face->Find(character);
            // Stored even when the index is 0, meaning that this face lacks the character. If no
            // face has it, the last face that opened is returned with index 0, so the caller still
            // has something to draw.
            found = {face, glyph.index, glyph.advance};
        }
        if (found.index != 0)
            break;
    }
    return found;
}

} // namespace Engine
