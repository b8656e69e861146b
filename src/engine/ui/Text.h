#pragma once

#include "engine/graphics/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A text set in its object's rectangle; see `TextLayout` for line breaks and colour tags.
/// Unlike an image it lets the pointer through unless told otherwise.
class Text : public Graphic {
public:
    Text() { setRaycastTarget(false); }

    static void Describe(TypeBuilder<Text>& type);

    const std::string& text() const { return m_Text; }
    void setText(std::string text) { m_Text = std::move(text); }

    const Ref<Font>& font() const { return m_Font; }
    void setFont(Ref<Font> font) { m_Font = std::move(font); }
    float fontSize() const { return m_FontSize; }

    /// The width without wrapping; the height at the present width.
    std::optional<float> PreferredSize(Axis axis) override;
    void Draw(DrawList& list, const Affine& toWorld, Color color) override;

private:
    TextStyle Style(float minFontSize) const;

    std::string m_Text;
    Ref<Font> m_Font;
    float m_FontSize = 32;
    /// A text that is too long for its rectangle shrinks as far as this: 60% of the size when not given.
    std::optional<float> m_MinFontSize;
    TextAlign m_Align = TextAlign::Center;
    TextVerticalAlign m_VerticalAlign = TextVerticalAlign::Middle;
    bool m_Wrap = true;
    float m_LineSpacing = 1;
    float m_LetterSpacing = 0;
    Color m_OutlineColor = Color::Black();
    float m_OutlineWidth = 0;
    Color m_ShadowColor;
    Vec2 m_ShadowOffset{0, -2};

    TextLayout m_Layout;
    /// Apart from the drawn layout, so that measuring every frame sets nothing anew.
    TextLayout m_Measures[2];
};

} // namespace Engine
