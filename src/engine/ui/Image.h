#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Material;
class Sprite;

/// A picture over its object's rectangle, or a plain colour when it has no sprite.
/// A sprite that has a border is nine-sliced, one pixel of it to a unit of the canvas.
class Image : public Graphic {
public:
    /// The edge from which a partly filled image grows.
    enum class Fill { None, Left, Right, Bottom, Top };

    static void Describe(TypeBuilder<Image>& type);

    const Ref<Sprite>& sprite() const { return m_Sprite; }
    void setSprite(Ref<Sprite> sprite) { m_Sprite = std::move(sprite); }

    Fill fill() const { return m_Fill; }
    float fillAmount() const { return m_FillAmount; }
    void setFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

    /// Shared with whatever else uses it; often none.
    const Ref<Material>& material() const { return m_Material; }
    void setMaterial(Ref<Material> material) { m_Material = std::move(material); }

    std::optional<float> PreferredSize(Axis axis) override;
    void Draw(DrawList& list, const Affine& toWorld, Color color) override;

private:
    Rect Area() const;
    Rect FilledPart() const;

    Ref<Sprite> m_Sprite;
    Ref<Material> m_Material;
    Fill m_Fill = Fill::None;
    float m_FillAmount = 1;
    /// Units of the canvas to a pixel of a border or a tile.
    float m_PixelSize = 1;
    bool m_KeepAspect = false;
    bool m_Tiled = false;
    bool m_Additive = false;
};

} // namespace Engine
