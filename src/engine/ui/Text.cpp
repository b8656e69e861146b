/*
 * Sets a text either to be drawn or to be measured. Draw fits it to the rectangle and lets it
 * shrink, while PreferredSize uses separate layouts to find a length. Both pass their full input
 * to the layout each time, so setters need only store values.
 */
#include "engine/ui/Text.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

constexpr float USUAL_SHRINK_LIMIT = 0.6f;

void Text::Describe(TypeBuilder<Text>& type) {
    type.Field("text", &Text::m_Text);
    type.Field("font", &Text::m_Font);
    type.Field("fontSize", &Text::m_FontSize);
    type.Field("minFontSize", &Text::m_MinFontSize);
    type.Field("align", &Text::m_Align);
    type.Field("verticalAlign", &Text::m_VerticalAlign);
    type.Field("wrap", &Text::m_Wrap);
    type.Field("lineSpacing", &Text::m_LineSpacing);
    type.Field("letterSpacing", &Text::m_LetterSpacing);
    type.Field("outlineColor", &Text::m_OutlineColor);
    type.Field("outlineWidth", &Text::m_OutlineWidth);
    type.Field("shadowColor", &Text::m_ShadowColor);
    type.Field("shadowOffset", &Text::m_ShadowOffset);
}

std::optional<float> Text::PreferredSize(Axis axis) {
    // Each axis has its own layout because the two are measured with different boxes.
    TextLayout& measure = m_Measures[axis];
    // The height depends on the present width, so the width must be settled before the height is
    // asked for.
    measure.Set(m_Text, Style(0), {axis == AXIS_X ? 0 : rectTransform().size().x, 0});
    return measure.size()[axis];
}

void Text::Draw(DrawList& list, const Affine& toWorld, Color color) {
    const Rect box = rectTransform().rect();
    // Without a given minimum, the default size of 32 may shrink to 32 * 0.6 = 19.2.
    m_Layout.Set(m_Text, Style(m_MinFontSize.value_or(m_FontSize * USUAL_SHRINK_LIMIT)), box.size());
    m_Layout.Draw(list, toWorld, box.min(), {color, m_OutlineColor, m_OutlineWidth, m_ShadowColor, m_ShadowOffset});
}

TextStyle Text::Style(float minFontSize) const {
    return {m_Font, m_FontSize, minFontSize, m_Align, m_VerticalAlign, m_Wrap, m_LineSpacing, m_LetterSpacing};
}

} // namespace Engine
