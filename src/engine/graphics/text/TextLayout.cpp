/*
 * Sets text in a box: parses it into glyphs, breaks them into lines, shrinks the font until they
 * fit or the minimum is reached, then gives each glyph a pen position. Lines are measured in ems
 * and scaled by the font size, so trying another size needs no new glyph lookup. Lines are views
 * into the layout's glyph list, which must therefore not change size until placing is done.
 * Drawing only reads the stored result, so Set must come first.
 */
#include "engine/graphics/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/Codec.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/text/RichText.h"

namespace Engine {
namespace {

/// In ems. The baseline lies where capitals and CJK characters both look centred in the line.
constexpr float LINE_HEIGHT = 1.25f;
constexpr float BASELINE_FROM_TOP = 0.98f;

constexpr float SHRINK_STEP = 0.95f;

/// A box sized to a text's own measure must hold that text, whatever the rounding.
constexpr float FIT_SLACK = 1.0005f;

using Glyphs = std::span<TextLayout::Glyph>;

/// Lengths here are in ems.
struct Line {
    // Views the caller's glyphs without owning them; placing writes the pens through it.
    Glyphs glyphs;
    float width = 0;
    // Set when the line had to end where no break is allowed, which counts as not fitting and
    // prompts a smaller size.
    bool splitsWord = false;
};

/// Takes one line from the front of `rest`.
Line TakeLine(Glyphs& rest, float limit, float letterSpacing) {
    Line line;
    Line toLastBreak;
    float pen = 0;
    std::size_t count = 0;
    for (; count < rest.size() && rest[count].character != '\n'; ++count) {
        const TextLayout::Glyph& glyph = rest[count];
        // Spaces move the pen but not the width, so trailing spaces neither overflow a line nor
        // shift its alignment.
        if (glyph.character != ' ') {
            // Noted before the overflow test, so that the overflowing glyph can itself start the
            // next line. With advances of 1 and a limit of 3, "ab cd" overflows at "c" and yields
            // "ab " with width 2.
            if (count > 0 && CanBreakBetween(rest[count - 1].character, glyph.character))
                toLastBreak = {rest.first(count), line.width};
            // The first glyph is taken even when it is wider than the limit; otherwise the line
            // would be empty and the caller would loop forever.
            if (count > 0 && pen + glyph.shape.advance > limit) {
                line = toLastBreak.glyphs.empty() ? Line{rest.first(count), line.width, true} : toLastBreak;
                rest = rest.subspan(line.glyphs.size());
                return line;
            }
            line.width = pen + glyph.shape.advance;
        }
        pen += glyph.shape.advance + letterSpacing;
    }
    line.glyphs = rest.first(count);
    // Skips the '\n', which belongs to no line. A '\n' at the very end therefore adds no empty
    // line.
    rest = rest.subspan(std::min(count + 1, rest.size()));
    return line;
}

struct Paragraph {
    std::vector<Line> lines;
    /// In the units of the box.
    Vec2 size{};
    bool fits = true;
};

Paragraph Break(Glyphs glyphs, const TextStyle& style, float fontSize, Vec2 boxSize) {
    // A length of 0 or less means no limit.
    const auto room = [](float length) { return length > 0 ? length * FIT_SLACK : std::numeric_limits<float>::max(); };
    // Dividing by the font size gives ems: a box 320 wide at size 32 allows 10, plus the slack.
    const float limit = room(style.wrap ? boxSize.x / fontSize : 0);
    Paragraph paragraph;
    while (!glyphs.empty()) {
        const Line& line = paragraph.lines.emplace_back(TakeLine(glyphs, limit, style.letterSpacing));
        paragraph.size.x = std::max(paragraph.size.x, line.width * fontSize);
        // Line spacing applies only from the second line on. Three lines at size 32 with spacing
        // 1.5 take 40 + 60 + 60 = 160.
        paragraph.size.y += LINE_HEIGHT * fontSize * (paragraph.lines.size() > 1 ? style.lineSpacing : 1);
        paragraph.fits = paragraph.fits && !line.splitsWord;
    }
    // The width is tested even without wrapping, so a long unwrapped line can also cause
    // shrinking.
    paragraph.fits = paragraph.fits && paragraph.size.x <= room(boxSize.x) && paragraph.size.y <= room(boxSize.y);
    return paragraph;
}

void Place(const Paragraph& paragraph, const TextStyle& style, float fontSize, Vec2 boxSize) {
    // Both alignments count 0, 1, 2: the halves of the spare room that come before the text.
    const float shareLeft = static_cast<float>(style.align) / 2;
    const float shareAbove = static_cast<float>(style.verticalAlign) / 2;
    // Y points up, so the first baseline is measured down from the box's top. A box 100 high with
    // text 40 high, in the middle at size 32, gives 100 - 30 - 31.36 = 38.64. In a box without
    // height the spare room is negative, which centres the text on the edge.
    Vec2 pen{0, boxSize.y - (boxSize.y - paragraph.size.y) * shareAbove - BASELINE_FROM_TOP * fontSize};
    for (const Line& line : paragraph.lines) {
        pen.x = (boxSize.x - line.width * fontSize) * shareLeft;
        for (TextLayout::Glyph& glyph : line.glyphs) {
            glyph.pen = pen;
            pen.x += (glyph.shape.advance + style.letterSpacing) * fontSize;
        }
        pen.y -= LINE_HEIGHT * fontSize * style.lineSpacing;
    }
}

} // namespace

EnumNames NamesOf(TextAlign) {
    return {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}};
}

EnumNames NamesOf(TextVerticalAlign) {
    using enum TextVerticalAlign;
    return {{"Top", Top}, {"Middle", Middle}, {"Bottom", Bottom}};
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 boxSize) {
    // Resolved here and compared below, because a new default region changes the glyphs while the
    // style stays equal.
    const FontRegion region = Font::RegionOf(style.font.get());
    if (text == m_Text && style == m_Style && boxSize == m_BoxSize && region == m_Region)
        return;
    m_Text = text;
    m_Style = style;
    m_BoxSize = boxSize;
    m_Region = region;

    m_Glyphs.clear();
    for (const auto& [code, color] : ParseRichText(text))
        m_Glyphs.push_back({code, code == '\n' ? FontGlyph{} : Font::FindGlyph(style.font.get(), code), {}, color});

    m_FontSize = style.fontSize;
    Paragraph paragraph = Break(m_Glyphs, style, m_FontSize, boxSize);
    // Each size is broken afresh, as smaller text may need fewer lines. From 32 with a minimum of
    // 30 the sizes are 32, 30.4 and 30; the last is kept even if it does not fit.
    while (!paragraph.fits && style.minFontSize > 0 && m_FontSize > style.minFontSize) {
        m_FontSize = std::max(m_FontSize * SHRINK_STEP, style.minFontSize);
        paragraph = Break(m_Glyphs, style, m_FontSize, boxSize);
    }
    m_Size = paragraph.size;
    Place(paragraph, style, m_FontSize, boxSize);
    // Must follow placing: spaces have to push the pen along, and erasing moves the glyphs that
    // the lines view. Afterwards every glyph has a face, which Draw relies on.
    std::erase_if(m_Glyphs, [](const Glyph& glyph) { return !glyph.shape.face || glyph.character == ' '; });
}

void TextLayout::Draw(DrawList& list, const Affine& toWorld, Vec2 corner, const TextPaint& paint) const {
    // Layer by layer, so that no glyph's outline covers its neighbour's face.
    const auto drawLayer = [&](Vec2 offset, float outline, std::optional<Color> layerColor) {
        for (const Glyph& glyph : m_Glyphs) {
            // A tag replaces the colour but multiplies the alpha: 0.5 in the tag and 0.5 in the
            // paint give 0.25, which also scales the outline and shadow below.
            const Color face = glyph.color ? glyph.color->WithAlpha(glyph.color->a * paint.color.a) : paint.color;
            const Color color = layerColor ? layerColor->WithAlpha(layerColor->a * face.a) : face;
            list.AddGlyph(*glyph.shape.face, glyph.shape.index, toWorld, corner + offset + glyph.pen, m_FontSize,
                          outline, color);
        }
    };
    // Drawn with the outline's width, so the shadow matches the outlined shape.
    if (paint.shadowColor.a > 0)
        drawLayer(paint.shadowOffset, paint.outlineWidth, paint.shadowColor);
    if (paint.outlineWidth > 0)
        drawLayer({0, 0}, paint.outlineWidth, paint.outlineColor);
    drawLayer({0, 0}, 0, std::nullopt);
}

} // namespace Engine
