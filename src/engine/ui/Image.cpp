/*
 * Draws a sprite or a plain colour as a single picture, as tiles or nine-sliced. Draw gets the
 * rectangle from Area and the visible share of it from FilledPart, in fractions from 0 to 1.
 * Layouts can ask PreferredSize for the sprite's natural length.
 */
#include "engine/ui/Image.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

static EnumNames NamesOf(Image::Fill) {
    using enum Image::Fill;
    return {{"None", None}, {"Left", Left}, {"Right", Right}, {"Bottom", Bottom}, {"Top", Top}};
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::m_Sprite);
    type.Field("material", &Image::m_Material);
    type.Field("fill", &Image::m_Fill);
    type.Field("fillAmount", &Image::m_FillAmount);
    type.Field("pixelSize", &Image::m_PixelSize);
    type.Field("keepAspect", &Image::m_KeepAspect);
    type.Field("tiled", &Image::m_Tiled);
    type.Field("additive", &Image::m_Additive);
}

std::optional<float> Image::PreferredSize(Axis axis) {
    // Tiles and sliced sprites adapt to the rectangle, so only a plain picture asks for a length:
    // 64 pixels at a pixel size of 2 want 128 units.
    if (!m_Sprite || m_Tiled || !m_Sprite->border().isEmpty())
        return std::nullopt;
    return m_Sprite->size()[axis] * m_PixelSize;
}

void Image::Draw(DrawList& list, const Affine& toWorld, Color color) {
    const Paint paint{color, m_Additive, m_Material.get()};
    const Rect area = Area();
    const Rect part = FilledPart();
    // A missing sprite must end here, because both calls below dereference it. This call gets the
    // whole area and the part separately.
    if (!m_Sprite || (!m_Tiled && m_Sprite->border().isEmpty())) {
        list.AddPicture(m_Sprite.get(), toWorld, area, paint, part);
        return;
    }

    // Turns fractions into units: an area 200 wide from x = 100, filled to 0.25 from the left,
    // runs from 100 to 150.
    const Rect filled = Rect::Between(area.min() + part.min() * area.size(), area.min() + part.max() * area.size());
    if (m_Tiled) {
        // Tiles start at the corner of the whole area, not of the filled part, so the pattern
        // stays put while the fill changes.
        const Rect tile = Rect::Between(area.min(), area.min() + m_Sprite->size() * m_PixelSize);
        list.AddTiled(*m_Sprite, toWorld, filled, tile, paint);
    } else {
        // Sliced anew rather than cut, so that a partly filled bar keeps both of its round ends.
        list.AddSliced(*m_Sprite, toWorld, filled, m_PixelSize, paint);
    }
}

Rect Image::Area() const {
    const Rect whole = rectTransform().rect();
    if (!m_KeepAspect || !m_Sprite)
        return whole;
    // The smaller ratio fits both ways. A 50 x 50 sprite in 200 x 100 has ratios 4 and 2 and
    // becomes 100 x 100; a pivot of 0.5 then leaves 50 units on either side.
    const Vec2 room = whole.size() / m_Sprite->size();
    const Vec2 size = m_Sprite->size() * std::min(room.x, room.y);
    const Vec2 corner = whole.min() + (whole.size() - size) * rectTransform().pivot();
    return Rect::Between(corner, corner + size);
}

Rect Image::FilledPart() const {
    // Clamped again because a field set through Describe does not pass through setFillAmount.
    const float amount = Clamp01(m_FillAmount);
    switch (m_Fill) {
        case Fill::Left:
            return {0, 0, amount, 1};
        case Fill::Right:
            return {1 - amount, 0, amount, 1};
        case Fill::Bottom:
            return {0, 0, 1, amount};
        case Fill::Top:
            return {0, 1 - amount, 1, amount};
        default:
            return {0, 0, 1, 1};
    }
}

} // namespace Engine
