#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/graphics/text/Font.h"

namespace Engine {

class DrawList;
struct EnumName;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

std::vector<EnumName> NamesOf(TextAlign);
std::vector<EnumName> NamesOf(TextVerticalAlign);

/// What decides where the glyphs go. Lengths are in the units of the box that the text is set in.
struct TextStyle {
    Ref<Font> font;
    float fontSize = 32;
    /// When above 0, the text shrinks as far as this to fit its box.
    float minFontSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// A multiple of the usual line height.
    float lineSpacing = 1;
    /// In ems.
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

/// What decides how the glyphs look. The outline, the shadow and tagged runs all fade with the alpha of `color`.
struct TextPaint {
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -2};
};

/// A UTF-8 text set in a box. Lines break at '\n', at spaces and between CJK characters;
/// `<color=#RRGGBB>` or `<color=#RRGGBBAA>` up to `</color>` colours a run.
///
/// Keep one beside the text and call Set before each use: it does nothing while nothing has changed.
class TextLayout {
public:
    struct Glyph {
        char32_t character = 0;
        FontGlyph shape;
        /// On the baseline, from the lower left corner of the box.
        Vec2 pen{};
        std::optional<Color> color;
    };

    /// A box without width or height sets no limit that way; the text is then aligned on that edge.
    void Set(std::string_view text, const TextStyle& style, Vec2 boxSize);

    /// The room that the text takes.
    Vec2 size() const { return m_Size; }

    /// The size after any shrinking.
    float fontSize() const { return m_FontSize; }
    const std::vector<Glyph>& glyphs() const { return m_Glyphs; }

    /// `corner` is the lower left corner of the box in the caller's space.
    void Draw(DrawList& list, const Affine& toWorld, Vec2 corner, const TextPaint& paint) const;

private:
    std::string m_Text;
    TextStyle m_Style;
    Vec2 m_BoxSize{};
    FontRegion m_Region = FontRegion::Default;

    std::vector<Glyph> m_Glyphs;
    Vec2 m_Size{};
    float m_FontSize = 0;
};

} // namespace Engine
