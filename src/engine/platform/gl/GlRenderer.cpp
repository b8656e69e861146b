/*
 * Turns the world into GL draw calls, one frame at a time. State::Draw has the FrameComposer fill
 * a draw list, then runs its passes in order; each pass binds a target, clips, clears, copies a
 * source buffer and queues its quads, as far as it asks for these. RasterCache finds the texture
 * for a quad, and QuadBatch joins successive quads that have equal keys. When the list's size
 * differs from the output's, the screen passes go to a buffer that is copied to the output last.
 * Frames and shots share one State, and so its caches.
 */
#include "engine/platform/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Service.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/platform/gl/QuadBatch.h"
#include "engine/platform/gl/RasterCache.h"
#include "engine/platform/raster/PictureFile.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// A scene opens whole: these first frames wait for their pictures. Later ones never stall a song for one.
constexpr int OPENING_FRAMES = 5;

constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Rect UNIT_SQUARE{0, 0, 1, 1};
// The whole viewport in GL's own coordinates, for drawing with the identity transform.
constexpr Rect CLIP_SQUARE{-1, -1, 2, 2};

// A material without a shader counts as none, as QuadBatch::Key requires.
const Material* IfShaded(const Material* material) {
    return material && material->shader() ? material : nullptr;
}

Pixel Premultiplied(const Paint& paint) {
    // For example, the colour (1, 0.5, 0) at alpha 0.5 gives the bytes 128, 64, 0 and alpha 128.
    // If additive, its alpha is 0, so the blend keeps all of what lies beneath.
    const Color c = paint.color;
    const float alpha = std::clamp(c.a, 0.0f, 1.0f);
    const auto weigh = [alpha](float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return {weigh(c.r), weigh(c.g), weigh(c.b), weigh(paint.isAdditive ? 0 : 1)};
}

/// Where `part` of a raster's extent lies in its texture.
Rect UvOf(const Raster& raster, const Rect& part) {
    // The result may reach outside `raster.uv`: with an extent from 0.25 to 0.75 stored at 0.5 to
    // 0.6, the unit square lies at 0.45 to 0.65. The extent must not be empty, since it is divided
    // by; AddQuad checks that first.
    const float scaleX = raster.uv.width / raster.extent.width;
    const float scaleY = raster.uv.height / raster.extent.height;
    return {raster.uv.x + (part.x - raster.extent.x) * scaleX, raster.uv.y + (part.y - raster.extent.y) * scaleY,
            part.width * scaleX, part.height * scaleY};
}

/// Where a picture's unit square, and its visible part, lie in its texture.
PicturePlace PlaceOf(const Raster& raster) {
    const Rect square = UvOf(raster, UNIT_SQUARE);
    return {.unitSquare = square, .visible = raster.uv};
}

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glEnable(GL_SCISSOR_TEST);
    // The edges are rounded, not the width, so that neighbouring clips meet. From 10.4 with a
    // width of 5.2, the edges are 10 and 16, and a clip that starts at 15.6 starts at 16 too.
    glScissor(pixel(clip->x), pixel(clip->y), pixel(clip->x + clip->width) - pixel(clip->x),
              pixel(clip->y + clip->height) - pixel(clip->y));
}

} // namespace

class GlRenderer::State {
public:
    void Draw(GLuint output, int width, int height, bool mayWait);

    /// Counts a frame of the active scene, and says whether it is one of the first.
    bool IsSceneNew();

    int drawCalls = 0;

private:
    void WarmUpShaders();
    void DrawPassInto(GLuint screen, const DrawPass& pass);
    void AddQuad(const DrawQuad& quad);
    Raster RasterOf(const DrawQuad& quad);
    void Copy(const GlFramebuffer& source, const Material* material);

    /// The stand-in for a target, at the size of this frame. The screen needs one when the frame is drawn smaller.
    const GlFramebuffer& BufferFor(RenderTarget target);

    std::string m_SceneName;
    // Counts the frame being drawn as well, so it is 1 during a scene's first DrawFrame.
    int m_SceneFrames = 0;
    DrawList m_List;
    Affine m_PixelsToClip;
    // Queued quads still point into the old atlas, so they must be drawn before the cache replaces
    // it.
    RasterCache m_Rasters{[this] { m_Batch.Flush(); }};
    // Whole pictures get textures of their own and never enter the atlas, so this lookup, made in
    // the middle of a flush, cannot set off another flush.
    QuadBatch m_Batch{[this](const Texture* picture) { return m_Rasters.FindWholePicture(picture).texture; }};
    std::map<RenderTarget, std::unique_ptr<GlFramebuffer>> m_Buffers;
};

void GlRenderer::State::Draw(GLuint output, int width, int height, bool mayWait) {
    const Vec2 outputSize{static_cast<float>(width), static_cast<float>(height)};
    // This comes first because BufferFor takes its size from the list.
    Service<FrameComposer>().Compose(m_List, outputSize);
    const Vec2 size = m_List.size();
    const bool isScaled = size != outputSize;
    const GLuint screen = isScaled ? BufferFor(RenderTarget::Screen).name() : output;

    // On a frame 1280 wide, x = 0 goes to -1, 640 to 0 and 1280 to 1.
    m_PixelsToClip = Affine::From({-1, -1}, 0, 2.0f / size);
    m_Rasters.BeginFrame(size, mayWait);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    WarmUpShaders();
    for (const DrawPass& pass : m_List.passes())
        DrawPassInto(screen, pass);
    // The last pass may have left a clip, which would cut the copy below.
    SetClip(std::nullopt);
    if (isScaled) {
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(0, 0, width, height);
        Copy(BufferFor(RenderTarget::Screen), nullptr);
    }
    drawCalls = m_Batch.TakeDrawCalls();
}

bool GlRenderer::State::IsSceneNew() {
    if (m_SceneName != World::activeSceneName()) {
        m_SceneName = World::activeSceneName();
        m_SceneFrames = 0;
    }
    // The count is compared before it goes up, so the first five calls for a scene return true.
    return m_SceneFrames++ < OPENING_FRAMES;
}

/// Drivers put off the real work until a shader first draws, so each draws here, under what the frame will clear.
void GlRenderer::State::WarmUpShaders() {
    if (m_SceneFrames == 1) {
        // A large picture that fades is the one built-in case that a scene's first frames may not show.
        const GlTexture large(Bitmap(3, 3), GlTexture::Layout::Quick);
        m_Batch.Add({large.name()}, m_PixelsToClip, UNIT_SQUARE, UNIT_SQUARE, WHITE);
        // The quad must be drawn before `large` goes out of scope and deletes its texture.
        m_Batch.Flush();
    }
    for (Ref<Shader>& shader : Service<FrameComposer>().TakeShadersToWarmUp()) {
        const Ref<Material> material = Material::Create(std::move(shader));
        // The two keys differ, so the shader draws once with blending and once without.
        for (const bool blends : {true, false}) {
            m_Batch.Add({m_Rasters.FindWholePicture(nullptr).texture, material.get(), blends}, m_PixelsToClip,
                        UNIT_SQUARE, UNIT_SQUARE, WHITE);
        }
        // The batch holds a bare pointer to `material`, which may go at the end of this round.
        m_Batch.Flush();
    }
}

void GlRenderer::State::DrawPassInto(GLuint screen, const DrawPass& pass) {
    // Creating a buffer binds its framebuffer, so the source is found before the target is bound.
    const GlFramebuffer* source = pass.blitSource ? &BufferFor(*pass.blitSource) : nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, pass.target == RenderTarget::Screen ? screen : BufferFor(pass.target).name());
    SetClip(pass.clip);
    if (pass.clear) {
        glClearColor(pass.clear->r, pass.clear->g, pass.clear->b, 1);
        // The scissor limits this too, so only the clipped area is cleared.
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (source)
        Copy(*source, pass.blitMaterial);
    for (std::size_t i = 0; i < pass.quadCount; ++i)
        AddQuad(m_List.quads()[pass.firstQuad + i]);
    m_Batch.Flush();
}

void GlRenderer::State::AddQuad(const DrawQuad& quad) {
    // This may replace the atlas and flush the batch, so it precedes the making of the key.
    const Raster raster = RasterOf(quad);
    const Material* material = IfShaded(quad.paint.material);
    // A shader may reach past what is visible of its picture, and sees the picture's whole square.
    const bool isShadedPicture = material && !quad.face;
    // If only 0.25 to 0.75 of a picture is visible, a plain quad shrinks to that, while a shaded
    // one keeps its full square. A glyph takes its whole extent.
    const Rect part = quad.face ? raster.extent : quad.part.Intersection(isShadedPicture ? UNIT_SQUARE : raster.extent);
    // A picture that is still being decoded may come back as an empty raster, and is skipped for
    // this frame.
    if (part.isEmpty() || raster.extent.isEmpty())
        return;
    const Pixel color = Premultiplied(quad.paint);
    // A material may output any alpha, so it blends even over an opaque raster.
    const bool blends = material || !raster.isOpaque || color.a < 255;
    // Small rasters take the tinting program even when white, so that a change of colour does not
    // split the batch.
    const bool tints = !raster.isLarge || color != WHITE;
    const QuadBatch::Key key{raster.texture, material, blends, tints};
    const Affine toClip = m_PixelsToClip * quad.toScreen;
    // A shaded glyph goes the other way: its `uv` is already in the texture, and the default place
    // leaves it unchanged.
    if (isShadedPicture)
        m_Batch.Add(key, toClip, part, part, color, PlaceOf(raster));
    else
        m_Batch.Add(key, toClip, part, UvOf(raster, part), color);
}

Raster GlRenderer::State::RasterOf(const DrawQuad& quad) {
    if (quad.face)
        return m_Rasters.FindGlyph(*quad.face, quad.glyph, quad.scale, quad.outline);
    return m_Rasters.FindPicture(quad.picture, quad.scale);
}

void GlRenderer::State::Copy(const GlFramebuffer& source, const Material* material) {
    m_Batch.Add({.texture = source.texture().name(), .material = IfShaded(material), .blends = false, .tints = false},
                Affine{}, CLIP_SQUARE, UNIT_SQUARE, WHITE);
    m_Batch.Flush();
}

const GlFramebuffer& GlRenderer::State::BufferFor(RenderTarget target) {
    const auto width = static_cast<int>(m_List.size().x);
    const auto height = static_cast<int>(m_List.size().y);
    std::unique_ptr<GlFramebuffer>& buffer = m_Buffers[target];
    // A change of frame size replaces the buffer, and what was drawn in the old one is lost.
    if (!buffer || buffer->texture().width() != width || buffer->texture().height() != height)
        buffer = std::make_unique<GlFramebuffer>(width, height);
    return *buffer;
}

GlRenderer::GlRenderer() : m_State(std::make_unique<State>()) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::DrawFrame(int width, int height, bool waitsForPictures) {
    // IsSceneNew stands first so that the frame is counted even when `waitsForPictures` is set. A
    // frame without area is not counted.
    if (width > 0 && height > 0)
        m_State->Draw(0, width, height, m_State->IsSceneNew() || waitsForPictures);
}

void GlRenderer::SaveShot(const std::filesystem::path& file, int width, int height) {
    const GlFramebuffer shot(width, height);
    m_State->Draw(shot.name(), width, height, /*mayWait*/ true);
    WritePng(file, shot.Read());
}

void GlRenderer::Finish() {
    glFinish();
}

int GlRenderer::drawCalls() const {
    return m_State->drawCalls;
}

} // namespace Engine
