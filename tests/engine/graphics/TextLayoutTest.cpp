/*
 * Lays texts out with real fonts and checks the glyphs that come out: where lines break, which
 * colour a run has, how far the text shrinks and which face a character is taken from. The tests
 * share one layout, and each call of Set replaces its glyphs.
 */
#include "engine/graphics/text/TextLayout.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    /// The glyphs that show, with a '|' wherever a line ends.
    std::u32string Lines() const {
        std::u32string lines;
        const TextLayout::Glyph* previous = nullptr;
        for (const TextLayout::Glyph& glyph : m_Layout.glyphs()) {
            // An empty line has no glyph, so two line breaks in a row still give one '|'.
            if (previous && glyph.pen.y != previous->pen.y)
                lines += U'|';
            lines += glyph.character;
            previous = &glyph;
        }
        return lines;
    }

    TextLayout m_Layout;
};

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
    const struct {
        const char* text;
        std::u32string lines;
    } cases[] = {
        {"run on roofs", U"runon|roofs"},
        {"a\n\nb", U"a|b"},
        {"mmmmmm", U"mmmm|mm"},
        {"屋根の上を走る", U"屋根の上|を走る"},
        {"屋根の上。走る", U"屋根の|上。走る"},
        {"屋根の「上」", U"屋根の|「上」"},
        {"a\xff\xe5\xb1", U"a\uFFFD\uFFFD"},
    };
    for (const auto& [text, lines] : cases) {
        // At size 10 a width of 41 holds four full-width characters. A full stop may not begin a
        // line and an opening bracket may not end one, so in those cases the break comes one
        // character earlier.
        m_Layout.Set(text, {.fontSize = 10}, {41, 0});
        EXPECT_EQ(Lines(), lines) << text;
    }
}

TEST_F(TextLayoutTest, ColoursTaggedRunsAndKeepsOtherBracketsAsText) {
    m_Layout.Set("<color=#ff000080>a<color=#00ff00>b</color>c</color>d<color=x>", {}, {0, 0});
    ASSERT_EQ(Lines(), U"abcd<color=x>");
    const auto& glyphs = m_Layout.glyphs();
    // A closing tag returns to the colour around it, so "c" has the colour of "a" again, and "d"
    // has none.
    EXPECT_EQ(glyphs[0].color, Color::TryParse("#ff000080"));
    EXPECT_EQ(glyphs[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(glyphs[2].color, glyphs[0].color);
    EXPECT_FALSE(glyphs[3].color);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordAndStopsAtItsLeastSize) {
    const TextStyle style{.fontSize = 40, .minFontSize = 10, .align = TextAlign::Right};
    m_Layout.Set("Lanterns", style, {100, 200});
    EXPECT_EQ(Lines(), U"Lanterns");
    EXPECT_NEAR(m_Layout.size().x, 97, 3);
    // Aligned right, the text begins where its own width, measured back from 100, ends.
    EXPECT_NEAR(m_Layout.glyphs()[0].pen.x, 100 - m_Layout.size().x, 0.01);

    m_Layout.Set("Lanterns", style, {10, 10});
    EXPECT_EQ(m_Layout.fontSize(), 10);
}

TEST_F(TextLayoutTest, TakesCjkCharactersFromTheFaceOfTheRegion) {
    m_Layout.Set("a骨", {}, {0, 0});
    // A copy, since the next Set changes the layout's own glyphs.
    const std::vector<TextLayout::Glyph> japanese = m_Layout.glyphs();
    Font::SetDefaultRegion(FontRegion::SimplifiedChinese);
    m_Layout.Set("a骨", {}, {0, 0});
    EXPECT_EQ(m_Layout.glyphs()[0].shape.face, japanese[0].shape.face);
    EXPECT_NE(m_Layout.glyphs()[1].shape.index, japanese[1].shape.index);
}

} // namespace
} // namespace Engine
