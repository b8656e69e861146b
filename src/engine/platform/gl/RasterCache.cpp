#include "engine/platform/gl/RasterCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/raster/FontFace.h"
#include "engine/platform/raster/PictureFile.h"

namespace Engine {
namespace {

constexpr int FIRST_ATLAS_SIZE = 2048;
constexpr int LARGEST_TEXTURE = 4096;
constexpr int LARGEST_GLYPH = 320;

/// A picture of this many pixels takes a few milliseconds to decode, which a frame can spare.
constexpr float MOST_PIXELS_AT_ONCE = 320 * 320;
constexpr std::size_t MOST_DECODERS = 4;

/// An atlas that fills up within this many frames is too small for one screen.
constexpr int SHORTEST_ATLAS_LIFE = 8;

/// The pictures that have textures of their own may take this many times the pixels of a frame.
constexpr float TEXTURE_BUDGET = 16;

/// On a frame of this height, a picture at its natural size is shown about pixel for pixel.
constexpr float REFERENCE_HEIGHT = 720;

/// A picture that is blown up further than this is a glow or a flash, which needs no sharp edges.
constexpr float MOST_ENLARGED = 4;

/// A raster may be stretched by this much before the next step is taken.
constexpr float STRETCH_ALLOWED = 1.07f;

/// Backdrops are too slow to rasterise again in the middle of a camera zoom, and soft enough to bear this.
constexpr float BACKDROP_STRETCH_ALLOWED = 1.6f;

Rect Fraction(PixelRect area, int width, int height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return {area.x / w, area.y / h, area.width / w, area.height / h};
}

/// Small text is rasterised to the pixel, since it shows every blur; large text in steps of a quarter octave.
int StepGlyphSize(float size) {
    if (size <= 48)
        return std::max(static_cast<int>(std::lround(size)), 4);
    return std::min(static_cast<int>(std::exp2(std::ceil(std::log2(size) * 4) / 4)), LARGEST_GLYPH);
}

/// Runs on any thread.
Bitmap Decode(const std::filesystem::path& file, int width, float heightOverWidth) {
    return file.empty() ? Bitmap(1, 1, {255, 255, 255, 255}) : DecodePicture(file, width, heightOverWidth);
}

} // namespace

RasterCache::RasterCache(std::function<void()> beforeOverwrite) : m_BeforeOverwrite(std::move(beforeOverwrite)) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_MaxTextureSize);
    m_MaxTextureSize = std::min(m_MaxTextureSize, LARGEST_TEXTURE);
    m_Atlas = std::make_unique<Atlas>(std::min(FIRST_ATLAS_SIZE, m_MaxTextureSize));
}

void RasterCache::BeginFrame(Vec2 frameSize, bool mayWait) {
    m_FrameSize = frameSize;
    m_MayWait = mayWait;
    DropOldTextures();
    ++m_Frame;

    // One a frame, since an upload takes time too.
    const auto done = std::ranges::find_if(m_Decoding, [](const auto& item) {
        return item.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (done != m_Decoding.end())
        FinishDecoding(PictureKey(done->first));
}

Raster RasterCache::FindPicture(const Texture* picture, float scale) {
    return Find(picture ? *picture : m_White, scale, false);
}

Raster RasterCache::FindWholePicture(const Texture* picture, std::optional<float> scale) {
    return Find(picture ? *picture : m_White, scale.value_or(m_FrameSize.y / REFERENCE_HEIGHT), true);
}

Raster RasterCache::Find(const Texture& picture, float scale, bool isWhole) {
    const int width = picture.file().empty() ? 1 : StepWidth(picture, scale);
    const PictureKey key{picture.id(), isWhole, width};
    const bool isBackdrop = width >= m_FrameSize.x * 0.75f;

    // A raster that is much finer than needed would shimmer.
    Entry* entry =
        FindSharpest(key, isBackdrop ? static_cast<int>(width / BACKDROP_STRETCH_ALLOWED) : width, width * 3 / 2);
    if (!entry) {
        const bool isQuick = width * width * picture.size().y / picture.size().x <= MOST_PIXELS_AT_ONCE;
        if (m_MayWait || isQuick || isWhole) {
            StartDecoding(key, picture, std::launch::deferred);
            entry = &FinishDecoding(key);
        } else {
            if (m_Decoding.size() < MOST_DECODERS)
                StartDecoding(key, picture, std::launch::async);
            entry = FindSharpest(key, 1, LARGEST_TEXTURE);
        }
    }
    if (!entry)
        return {};
    entry->lastUsed = m_Frame;
    return entry->raster;
}

RasterCache::Entry* RasterCache::FindSharpest(const PictureKey& key, int leastWidth, int mostWidth) {
    auto found = m_Pictures.upper_bound({key.id, key.isWhole, mostWidth});
    if (found == m_Pictures.begin() || (--found)->first < PictureKey{key.id, key.isWhole, leastWidth})
        return nullptr;
    return &found->second;
}

void RasterCache::StartDecoding(const PictureKey& key, const Texture& picture, std::launch policy) {
    if (!m_Decoding.contains(key))
        m_Decoding[key] = std::async(policy, Decode, picture.file(), key.width, picture.size().y / picture.size().x);
}

/// A file that cannot be decoded is reported, and shows nothing.
RasterCache::Entry& RasterCache::FinishDecoding(const PictureKey& key) {
    Bitmap bitmap(1, 1);
    Guarded("Drawing a picture", [&] { bitmap = m_Decoding.extract(key).mapped().get(); });
    Entry entry = Store(std::move(bitmap), key.isWhole);
    entry.lastUsed = m_Frame;
    return m_Pictures[key] = std::move(entry);
}

int RasterCache::StepWidth(const Texture& picture, float scale) const {
    const float natural = m_FrameSize.y / REFERENCE_HEIGHT;
    const float halfOctaves = std::max(std::ceil(2 * std::log2(scale / natural / STRETCH_ALLOWED)), -8.0f);
    const float largest = std::min(m_MaxTextureSize / std::max(picture.size().x, picture.size().y),
                                   MOST_ENLARGED * std::max(natural, 1.0f));
    const float step = std::min(natural * std::exp2(halfOctaves / 2), largest);
    return std::max(static_cast<int>(picture.size().x * step), 1);
}

RasterCache::Entry RasterCache::Store(Bitmap bitmap, bool isWhole) {
    const PixelRect all{0, 0, bitmap.width(), bitmap.height()};
    const PixelRect area = isWhole ? all : bitmap.VisibleBounds();
    const int atlasSize = m_Atlas->size();
    const bool isSmall =
        area.width <= atlasSize / 2 && area.height <= atlasSize / 4 && area.width * area.height <= atlasSize * 80;
    Entry entry;
    if (isSmall && !isWhole) {
        entry.raster = PlaceInAtlas(bitmap, area);
    } else {
        // The texture takes the pixels as they are: a backdrop of several megabytes is not copied on the way.
        const GlTexture::Layout layout = isWhole ? GlTexture::Layout::Plain : GlTexture::Layout::Quick;
        const bool isOpaque = bitmap.IsOpaque();
        bitmap.Crop(area);
        entry.texture = std::make_unique<GlTexture>(std::move(bitmap), layout);
        entry.raster = {.texture = entry.texture->name(), .uv = {0, 0, 1, 1}, .isLarge = true, .isOpaque = isOpaque};
    }
    entry.raster.extent = Fraction(area, all.width, all.height);
    return entry;
}

Raster RasterCache::FindGlyph(FontFace& face, unsigned glyph, float size, float outline) {
    const int pixels = StepGlyphSize(size);
    const int halfPixels = static_cast<int>(std::ceil(std::min(outline, 0.5f) * pixels * 2));
    const GlyphKey key{&face, glyph, pixels, halfPixels};
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end())
        return found->second;

    const auto [bitmap, left, bottom] = face.Rasterise(glyph, pixels, halfPixels / 2.0f);
    Raster raster = PlaceInAtlas(bitmap, {0, 0, bitmap.width(), bitmap.height()});
    raster.extent = Fraction({left, bottom, bitmap.width(), bitmap.height()}, pixels, pixels);
    m_Glyphs.emplace(key, raster);
    return raster;
}

Raster RasterCache::PlaceInAtlas(const Bitmap& bitmap, PixelRect area) {
    if (area.isEmpty())
        return {};
    std::optional<PixelRect> place = m_Atlas->Add(bitmap, area);
    if (!place) {
        ReplaceAtlas();
        place = m_Atlas->Add(bitmap, area);
    }
    return {.texture = m_Atlas->texture().name(), .uv = Fraction(place.value(), m_Atlas->size(), m_Atlas->size())};
}

void RasterCache::ReplaceAtlas() {
    m_BeforeOverwrite();
    const bool isTooSmall = m_Frame - m_AtlasFrame < SHORTEST_ATLAS_LIFE;
    const int size = std::min(m_Atlas->size() * (isTooSmall ? 2 : 1), m_MaxTextureSize);
    m_Atlas.reset();
    m_Atlas = std::make_unique<Atlas>(size);
    m_AtlasFrame = m_Frame;
    m_Glyphs.clear();
    std::erase_if(m_Pictures, [](const auto& item) { return !item.second.texture; });
}

void RasterCache::DropOldTextures() {
    for (;;) {
        float pixels = 0;
        auto oldest = m_Pictures.end();
        for (auto item = m_Pictures.begin(); item != m_Pictures.end(); ++item) {
            const Entry& entry = item->second;
            if (!entry.texture)
                continue;
            pixels += static_cast<float>(entry.texture->width() * entry.texture->height());
            if (oldest == m_Pictures.end() || entry.lastUsed < oldest->second.lastUsed)
                oldest = item;
        }
        if (pixels <= TEXTURE_BUDGET * m_FrameSize.x * m_FrameSize.y || oldest->second.lastUsed == m_Frame)
            return;
        m_Pictures.erase(oldest);
    }
}

} // namespace Engine
