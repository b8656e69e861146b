/*
 * Draws a text at its object's origin, keeping a layout between frames and refreshing it before
 * each draw, so edits to the fields show without any notice.
 */
#include "engine/graphics/text/WorldText.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Field("text", &WorldText::m_Text);
    type.Field("font", &WorldText::m_Font);
    type.Field("fontSize", &WorldText::m_FontSize);
    type.Field("align", &WorldText::m_Align);
    type.Field("outlineColor", &WorldText::m_OutlineColor);
    type.Field("outlineWidth", &WorldText::m_OutlineWidth);
}

void WorldText::Draw(DrawList& list) {
    // The empty box sets no limit, so lines end only at '\n' and align on the origin.
    m_Layout.Set(m_Text, {.font = m_Font, .fontSize = m_FontSize, .align = m_Align}, {0, 0});
    // Scales pixels to world units before the object's transform: size 32 becomes 0.32 units.
    const Affine toWorld = transform().localToWorld() * Affine::From({0, 0}, 0, Vec2(1 / PIXELS_PER_UNIT));
    m_Layout.Draw(list, toWorld, {0, 0}, {color(), m_OutlineColor, m_OutlineWidth});
}

} // namespace Engine
