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

    const Ref<Font>& font() const { return m_Style.font; }
    void setFont(Ref<Font> font) { m_Style.font = std::move(font); }
    float fontSize() const { return m_Style.fontSize; }
    void setFontSize(float size) { m_Style.fontSize = size; }

    /// The width without wrapping; the height at the present width.
    std::optional<float> PreferredSize(Axis axis) override;
    void Draw(DrawList& list, const Affine& toWorld, Color color) override;

private:
    std::string m_Text;
    TextStyle m_Style;
    TextPaint m_Paint;
    TextLayout m_Layout;
    /// Apart from the drawn layout, so that measuring every frame sets nothing anew.
    TextLayout m_Measures[2];
};

} // namespace Engine
