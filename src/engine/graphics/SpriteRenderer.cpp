#include "engine/graphics/SpriteRenderer.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Keeps a layer that is being scaled down to nothing from stalling the frame.
constexpr int MOST_COPIES = 256;

} // namespace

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
    return transform().localToWorld() * Affine{{m_FlipX ? -1 : 1, 0}, {0, m_FlipY ? -1 : 1}};
}

void ScrollingSprite::Describe(TypeBuilder<ScrollingSprite>& type) {
    type.Field("period", &ScrollingSprite::m_Period);
    type.Field("speed", &ScrollingSprite::m_Speed);
    type.Field("scroll", &ScrollingSprite::m_Scroll);
    type.Field("clock", &ScrollingSprite::m_Clock);
}

void ScrollingSprite::Draw(DrawList& list) {
    if (!sprite())
        return;
    const double seconds = m_Clock.empty() ? Time::time() : GlobalShaderValues().GetFloat(m_Clock);
    Rect tile = sprite()->bounds();
    const float period = m_Period > 0 ? std::min(m_Period, tile.width) : tile.width;
    const Affine placement = toWorld();
    const Rect view = list.VisibleArea(placement);
    const double lag = view.x - tile.x + m_Scroll + m_Speed * seconds;
    tile.x = view.x - static_cast<float>(lag - std::floor(lag / period) * period);
    for (int copy = 0; copy < MOST_COPIES && tile.x < view.max().x; ++copy, tile.x += period)
        list.AddPicture(sprite().get(), placement, tile, paint(), {0, 0, period / tile.width, 1});
}

void QuadRenderer::Describe(TypeBuilder<QuadRenderer>& type) {
    type.Field("sprite", &QuadRenderer::m_Sprite);
    type.Field("size", &QuadRenderer::m_Size);
    type.Field("pivot", &QuadRenderer::m_Pivot);
    type.Field("fillsView", &QuadRenderer::m_FillsView);
}

void QuadRenderer::Draw(DrawList& list) {
    if (m_FillsView) {
        list.AddPicture(m_Sprite.get(), {}, list.VisibleArea({}), paint());
        return;
    }
    const Rect area = Rect::Between(-m_Pivot * m_Size, (1.0f - m_Pivot) * m_Size);
    if (m_Sprite)
        list.AddSliced(*m_Sprite, transform().localToWorld(), area, 1 / PIXELS_PER_UNIT, paint());
    else
        list.AddPicture(nullptr, transform().localToWorld(), area, paint());
}

} // namespace Engine
