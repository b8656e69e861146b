#pragma once

#include "engine/core/Object.h"

namespace Engine {

class FontFace;

enum class FontWeight { Bold, Medium };

/// Chinese and Japanese share characters but draw many of them differently.
enum class FontRegion { Default, Japanese, SimplifiedChinese, TraditionalChinese };

struct FontGlyph {
    /// None when no font is installed at all.
    FontFace* face = nullptr;
    unsigned index = 0;
    /// In ems.
    float advance = 0;
};

/// The rounded display face, with a CJK face behind it for the characters it lacks. Both come from the system's
/// packages and are opened when first needed. A text without a font uses the bold weight and the default region.
class Font : public Asset {
public:
    static void Describe(TypeBuilder<Font>& type);

    /// The region of every font that names none.
    static void SetDefaultRegion(FontRegion region);

    /// Also for no font at all.
    static FontRegion RegionOf(const Font* font);
    static FontGlyph FindGlyph(const Font* font, char32_t character);

private:
    FontWeight m_Weight = FontWeight::Bold;
    FontRegion m_Region = FontRegion::Default;
};

} // namespace Engine
