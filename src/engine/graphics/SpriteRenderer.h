#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// Shows a sprite in the world.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    const Ref<Sprite>& sprite() const { return m_Sprite; }
    void setSprite(Ref<Sprite> sprite) { m_Sprite = std::move(sprite); }

    void Draw(DrawList& list) override;

private:
    Affine toWorld() const;

    Ref<Sprite> m_Sprite;
    bool m_FlipX = false;
    bool m_FlipY = false;
};

/// A rectangle of a given size, for a material's shader to paint or a picture to be stretched or nine-sliced over.
class QuadRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<QuadRenderer>& type);

    void Draw(DrawList& list) override;

private:
    Ref<Sprite> m_Sprite;
    Vec2 m_Size{1, 1};
    Vec2 m_Pivot{0.5f, 0.5f};
    /// Covers all that the camera sees, whatever the size: for skies and flashes.
    bool m_FillsView = false;
};

} // namespace Engine
