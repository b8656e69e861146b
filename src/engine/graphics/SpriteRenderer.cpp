/*
 * Registers the editable fields of two renderers and, on each draw, hands their picture to the
 * draw list. A sprite is drawn through its object's transform with optional mirroring; a quad
 * covers either a rectangle worked out from its size and pivot or the whole visible area.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::m_Sprite);
    type.Field("flipX", &SpriteRenderer::m_FlipX);
    type.Field("flipY", &SpriteRenderer::m_FlipY);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (m_Sprite)
        list.AddSprite(*m_Sprite, toWorld(), paint());
}

Affine SpriteRenderer::toWorld() const {
    // The flip stands on the right, so it mirrors about the local origin before the object's own
    // transform applies.
    return transform().localToWorld() * Affine{{m_FlipX ? -1 : 1, 0}, {0, m_FlipY ? -1 : 1}};
}

void QuadRenderer::Describe(TypeBuilder<QuadRenderer>& type) {
    type.Field("sprite", &QuadRenderer::m_Sprite);
    type.Field("size", &QuadRenderer::m_Size);
    type.Field("pivot", &QuadRenderer::m_Pivot);
    type.Field("fillsView", &QuadRenderer::m_FillsView);
}

void QuadRenderer::Draw(DrawList& list) {
    if (m_FillsView) {
        // The object's transform, size and pivot play no part here; both calls get the same
        // default transform, so the area is measured in the space it is drawn in.
        list.AddPicture(m_Sprite.get(), {}, list.VisibleArea({}), paint());
        return;
    }
    // Puts the pivot on the object's origin: size (4, 2) with pivot (0.5, 0) spans (-2, 0) to (2,
    // 2).
    const Rect area = Rect::Between(-m_Pivot * m_Size, (1.0f - m_Pivot) * m_Size);
    if (m_Sprite)
        list.AddSliced(*m_Sprite, transform().localToWorld(), area, 1 / PIXELS_PER_UNIT, paint());
    else
        list.AddPicture(nullptr, transform().localToWorld(), area, paint());
}

} // namespace Engine
