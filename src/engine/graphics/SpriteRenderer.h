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

protected:
    Affine toWorld() const;

private:
    Ref<Sprite> m_Sprite;
    bool m_FlipX = false;
    bool m_FlipY = false;
};

/// A parallax layer: a sprite repeated without end from left to right, sliding by as time passes.
class ScrollingSprite : public SpriteRenderer {
public:
    static void Describe(TypeBuilder<ScrollingSprite>& type);

    void Draw(DrawList& list) override;

private:
    /// Units from one copy to the next, where that is less than the width of the picture.
    float m_Period = 0;
    /// Units a second; positive moves the picture to the left.
    float m_Speed = 0;
    /// A further slide to the left, in units, for an animation to drive.
    float m_Scroll = 0;
    /// The global shader value that tells the time, so that a game can stop it; when empty, the scaled time does.
    std::string m_Clock;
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
