/*
 * Collects quads in screen space and groups them into passes, each with one target and one clip,
 * that refer to m_Quads by a first index and a count. Reset must come first, as it opens the pass
 * that Add and the clip methods expect to find. BeginView sets the transform and drops the clips,
 * and a change of clip begins a new pass. The shapes all end in Add, which drops what can't be
 * seen and stores the rest.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace Engine {
namespace {

/// More copies than this in one `AddTiled` can only be a mistake, and would stall the frame.
constexpr float MOST_TILES = 4096;

/// Takes the unit square to `area`.
Affine Onto(const Rect& area) {
    return {{area.width, 0}, {0, area.height}, area.min()};
}

/// A picture that is stretched far more one way than the other gains nothing from matching the longer way.
float FinenessOf(const Affine& toScreen, Vec2 pictureSize) {
    const float across = glm::length(toScreen.xAxis) / pictureSize.x;
    const float up = glm::length(toScreen.yAxis) / pictureSize.y;
    // The larger scale counts, but at most twice the smaller: 8 and 1 give 2, while 3 and 2 give
    // 3. A side flattened to nothing gives 0, which Add rejects.
    return std::min(std::max(across, up), 2 * std::min(across, up));
}

/// The three strips of a sliced picture along one axis.
struct Strips {
    /// Their edges as fractions of the picture, and in the caller's space.
    std::array<float, 4> from;
    std::array<float, 4> to;

    // Borders are in picture pixels. The outer strips are scaled by unitsPerPixel and the middle
    // takes what remains: a picture of 30 with borders of 10, laid from 0 over a length of 100 at
    // 1 unit per pixel, has its edges at 0, 10, 90 and 100.
    Strips(float pictureSize, float low, float high, float start, float length, float unitsPerPixel)
        : from{0, low / pictureSize, 1 - high / pictureSize, 1},
          to{start, start + low * unitsPerPixel, start + length - high * unitsPerPixel, start + length} {
        // Borders that meet in the middle stretch the seam between them.
        if (from[2] - from[1] < 0.1f / pictureSize) {
            // Borders that fill the picture leave a middle of no width, by which stretch() would
            // divide. A tenth of a pixel around the seam stands in for it.
            from[1] -= 0.05f / pictureSize;
            from[2] = from[1] + 0.1f / pictureSize;
        }
    }

    // stretch() and origin() place the whole picture so that strip i lands where it belongs. For
    // fractions 0.25 to 0.75 laid from 10 to 90 the stretch is 160 and the origin is 10 - 0.25 *
    // 160 = -30.
    float stretch(int i) const { return (to[i + 1] - to[i]) / (from[i + 1] - from[i]); }
    float origin(int i) const { return to[i] - from[i] * stretch(i); }
};

} // namespace

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, const Paint& paint) {
    AddPicture(&sprite, toWorld, sprite.bounds(), paint);
}

void DrawList::AddPicture(const Texture* picture, const Affine& toWorld, const Rect& area, const Paint& paint,
                          const Rect& part) {
    const Affine toScreen = m_View * toWorld * Onto(area);
    Add({toScreen, part, FinenessOf(toScreen, picture ? picture->size() : Vec2(1)), paint, picture}, part);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& area, float unitsPerPixel,
                         const Paint& paint) {
    const SpriteBorder& border = sprite.border();
    if (border.isEmpty() || area.isEmpty()) {
        AddPicture(&sprite, toWorld, area, paint);
        return;
    }
    // Both axes shrink alike, so that round corners stay round.
    const Vec2 room = area.size() / glm::max(Vec2(border.left + border.right, border.bottom + border.top), 0.001f);
    // Borders too large for the area shrink until they fit: 10 and 10 pixels in a width of 10
    // allow 0.5 units per pixel. The 0.001 above keeps an axis without borders from dividing by
    // zero.
    unitsPerPixel = std::min({unitsPerPixel, room.x, room.y});
    const Strips across(sprite.size().x, border.left, border.right, area.x, area.width, unitsPerPixel);
    const Strips up(sprite.size().y, border.bottom, border.top, area.y, area.height, unitsPerPixel);

    const Affine toScreen = m_View * toWorld;
    // The unstretched corners set the fineness for all the parts, however far the middle is
    // stretched.
    const float scale = FinenessOf(toScreen, Vec2(1 / unitsPerPixel));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part =
                Rect::Between({across.from[column], up.from[row]}, {across.from[column + 1], up.from[row + 1]});
            const Rect whole{across.origin(column), up.origin(row), across.stretch(column), up.stretch(row)};
            // A side without a border gives an empty strip whose stretch is 0 / 0, so its quad
            // must not be added.
            if (!part.isEmpty())
                Add({toScreen * Onto(whole), part, scale, paint, &sprite}, part);
        }
    }
}

void DrawList::AddTiled(const Texture& picture, const Affine& toWorld, const Rect& area, const Rect& tile,
                        const Paint& paint) {
    // Limits the work to the tiles that can be seen, however large the area is.
    const Rect shown = area.Intersection(VisibleArea(toWorld));
    const Rect inTiles = BoxAround(Onto(tile).Inverse(), shown);
    // Written as a negated "less than" so that NaN also returns here, since every comparison with
    // NaN is false.
    if (shown.isEmpty() || !((inTiles.width + 1) * (inTiles.height + 1) < MOST_TILES))
        return;
    // Rounding must not add a sliver of the next row or column.
    constexpr float SLACK = 1e-4f;
    // A range from 0.99999 to 3.00001 gives first 1 and end 3, so only tiles 1 and 2 are drawn.
    const glm::ivec2 first = glm::floor(inTiles.min() + SLACK);
    const glm::ivec2 end = glm::ceil(inTiles.max() - SLACK);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Rect place{tile.x + column * tile.width, tile.y + row * tile.height, tile.width, tile.height};
            // The shown area as seen from this tile's corner; cut to the unit square, it leaves
            // part of a tile at the edges. With tiles 0.5 to 2.25 shown, column 0 keeps 0.5 to 1
            // and column 2 keeps 0 to 0.25.
            const Rect part{inTiles.x - column, inTiles.y - row, inTiles.width, inTiles.height};
            AddPicture(&picture, toWorld, place, paint, part.Intersection({0, 0, 1, 1}));
        }
    }
}

void DrawList::AddGlyph(FontFace& face, unsigned glyph, const Affine& toWorld, Vec2 pen, float size, float outline,
                        Color color) {
    // A generous box in units of the font size, from 1 before the pen to 2 after it on both axes.
    // It serves only to test whether the glyph may be visible.
    constexpr Rect ANY_GLYPH{-1, -1, 3, 3};
    const Affine toScreen = m_View * toWorld * Onto({pen.x, pen.y, size, size});
    Add({.toScreen = toScreen,
         .scale = FinenessOf(toScreen, Vec2(1)),
         .paint = {color},
         .face = &face,
         .glyph = glyph,
         .outline = outline / size},
        ANY_GLYPH);
}

void DrawList::Add(DrawQuad quad, const Rect& extent) {
    // A material without a shader acts as a plain tint, multiplied in here.
    if (const Material* material = quad.paint.material; material && !material->shader())
        quad.paint.color = quad.paint.color * material->GetColor("_Color");
    // Also keeps quads flattened along an axis away from the Inverse() below.
    const bool hasArea = quad.scale > 0 && std::isfinite(quad.scale);
    if (quad.paint.color.a <= 0 || !hasArea || BoxAround(quad.toScreen, extent).Intersection(visiblePixels()).isEmpty())
        return;
    // The software renderer is quicker with whole rectangles than with what its own clipping leaves of them.
    quad.part = quad.part.Intersection(BoxAround(quad.toScreen.Inverse(), Rect::Between({0, 0}, m_Size)));
    m_Quads.push_back(quad);
    // The last pass owns the quads from its firstQuad to the end of the list, so the count must
    // grow with each one.
    ++m_Passes.back().quadCount;
}

void DrawList::PushClip(const Affine& toWorld, const Rect& area) {
    // Cut by the clip before it, so the top of the stack alone tells what is visible. A turned
    // area clips by the box around it.
    const Rect clip = BoxAround(m_View * toWorld, area).Intersection(visiblePixels());
    m_Clips.push_back(clip.isEmpty() ? Rect{} : clip);
    BeginPass(m_Passes.back().target);
}

void DrawList::PopClip() {
    // Needs a PushClip made since the last BeginView, which empties the stack.
    m_Clips.pop_back();
    BeginPass(m_Passes.back().target);
}

Rect DrawList::VisibleArea(const Affine& toWorld) const {
    return BoxAround((m_View * toWorld).Inverse(), visiblePixels());
}

Rect DrawList::visiblePixels() const {
    return m_Clips.empty() ? Rect::Between({0, 0}, m_Size) : m_Clips.back();
}

void DrawList::Reset(Vec2 size) {
    m_Size = size;
    m_IsTargetTaken.clear();
    m_Passes.clear();
    m_Quads.clear();
    BeginView({}, RenderTarget::Screen, std::nullopt);
}

void DrawList::BeginView(const Affine& worldToScreen, RenderTarget target, std::optional<Color> clear) {
    m_View = worldToScreen;
    m_Clips.clear();
    BeginPass(target);
    // Set on the view's first pass only, so the passes that later clip changes begin do not clear
    // away what was drawn.
    m_Passes.back().clear = clear;
}

void DrawList::BeginPass(RenderTarget target) {
    // A pass that neither draws, clears nor blits is replaced, so repeated clip changes leave no
    // empty ones behind.
    if (!m_Passes.empty() && m_Passes.back().quadCount == 0 && !m_Passes.back().clear && !m_Passes.back().blitSource)
        m_Passes.pop_back();
    const std::optional<Rect> clip = m_Clips.empty() ? std::nullopt : std::optional(m_Clips.back());
    m_Passes.push_back({.target = target, .clip = clip, .firstQuad = m_Quads.size()});
}

RenderTarget DrawList::GetTemporaryTarget() {
    // The first free slot, or one past the end when all are taken, which the resize then adds.
    const auto slot = std::find(m_IsTargetTaken.begin(), m_IsTargetTaken.end(), false) - m_IsTargetTaken.begin();
    m_IsTargetTaken.resize(std::max<std::size_t>(m_IsTargetTaken.size(), slot + 1));
    m_IsTargetTaken[slot] = true;
    return static_cast<RenderTarget>(slot);
}

void DrawList::ReleaseTemporaryTarget(RenderTarget target) {
    // The slot may be handed out again by the next GetTemporaryTarget.
    m_IsTargetTaken.at(static_cast<std::size_t>(target)) = false;
}

void DrawList::Blit(RenderTarget source, const Material* material) {
    // Keeps the transform but drops the clips, so the blit is not cut. Setting blitSource below
    // also keeps BeginPass from removing this pass as empty.
    BeginView(m_View, RenderTarget::Screen, std::nullopt);
    m_Passes.back().blitSource = source;
    m_Passes.back().blitMaterial = material;
}

} // namespace Engine
