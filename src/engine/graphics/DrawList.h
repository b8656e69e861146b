#pragma once

#include <optional>
#include <vector>

#include "engine/core/Maths.h"

namespace Engine {

class FontFace;
class Material;
class Sprite;
class Texture;

/// How a picture is laid on what is behind it. Normal and additive pictures share a batch; a shader starts a new one.
struct Paint {
    Color color{1, 1, 1, 1};
    bool isAdditive = false;
    const Material* material = nullptr;
};

/// One parallelogram of a frame: a part of a picture, or a glyph.
struct DrawQuad {
    /// To pixels, from the picture's unit square or from the glyph's em square.
    Affine toScreen;
    /// The part of the unit square that is drawn.
    Rect part{0, 0, 1, 1};
    /// Pixels on screen to a pixel of the picture, or to the em: how finely to rasterise.
    float scale = 1;
    Paint paint;

    /// None for a plain colour or a glyph.
    const Texture* picture = nullptr;
    FontFace* face = nullptr;
    unsigned glyph = 0;
    /// How far the glyph is grown, in ems.
    float outline = 0;
};

/// The screen, or a temporary picture of its size.
enum class RenderTarget { Screen = -1 };

/// A run of quads with one target and one clip rectangle.
struct DrawPass {
    RenderTarget target = RenderTarget::Screen;
    std::optional<Color> clear;
    /// In pixels.
    std::optional<Rect> clip;
    /// When given, it is copied over the whole target through `blitMaterial` before the quads are drawn.
    std::optional<RenderTarget> blitSource;
    const Material* blitMaterial = nullptr;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

/// Everything that one frame shows, back to front. It knows nothing of GL, and is drawn before the world moves on, so
/// it only points at its pictures and materials.
///
/// Each `Add` takes a rectangle in the caller's own space and the transform from that space to the world (to pixels
/// of the screen, for an overlay). What is transparent or out of sight is dropped. No picture means a plain colour.
class DrawList {
public:
    /// A sprite at its own size, its pivot on the origin.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, const Paint& paint = {});

    /// A picture stretched over `area`, of which only `part` (in fractions of `area`) is drawn.
    void AddPicture(const Texture* picture, const Affine& toWorld, const Rect& area, const Paint& paint = {},
                    const Rect& part = {0, 0, 1, 1});

    /// A sprite stretched over `area` while its border keeps its size, `unitsPerPixel` of the caller's units to a
    /// pixel of the picture. Borders that do not fit shrink.
    void AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& area, float unitsPerPixel,
                   const Paint& paint = {});

    /// `area` filled with copies of a picture, one of which lies at `tile`.
    void AddTiled(const Texture& picture, const Affine& toWorld, const Rect& area, const Rect& tile,
                  const Paint& paint = {});

    /// A glyph with its pen at `pen`; `size` is the em and `outline` how far it is grown. See TextLayout for texts.
    void AddGlyph(FontFace& face, unsigned glyph, const Affine& toWorld, Vec2 pen, float size, float outline,
                  Color color);

    /// Until the matching PopClip, draws only inside the upright box around `area` and inside the earlier clips.
    void PushClip(const Affine& toWorld, const Rect& area);
    void PopClip();

    /// The upright box, in the caller's own space, around all that can be seen.
    Rect VisibleArea(const Affine& toWorld) const;

    // For cameras and their effects.

    /// Empties the list for a frame of that many pixels.
    void Reset(Vec2 size);
    void BeginView(const Affine& worldToScreen, RenderTarget target, std::optional<Color> clear);
    RenderTarget GetTemporaryTarget();
    void ReleaseTemporaryTarget(RenderTarget target);

    /// Replaces the screen by `source`, seen through a material's shader as its "_MainTex".
    void Blit(RenderTarget source, const Material* material);

    // For the renderer.

    Vec2 size() const { return m_Size; }
    const std::vector<DrawPass>& passes() const { return m_Passes; }
    const std::vector<DrawQuad>& quads() const { return m_Quads; }

private:
    void BeginPass(RenderTarget target);
    void Add(DrawQuad quad, const Rect& extent);
    Rect visiblePixels() const;

    Vec2 m_Size{};
    Affine m_View;
    std::vector<Rect> m_Clips;
    std::vector<bool> m_IsTargetTaken;
    std::vector<DrawPass> m_Passes;
    std::vector<DrawQuad> m_Quads;
};

} // namespace Engine
