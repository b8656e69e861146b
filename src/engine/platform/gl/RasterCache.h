#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <tuple>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/gl/Atlas.h"

namespace Engine {

/// A picture or a glyph as it lies in a texture.
struct Raster {
    GLuint texture = 0;
    /// What is left after its transparent margins are cut off: in the unit square of a picture, or in ems.
    Rect extent{};
    /// Where the extent lies in the texture.
    Rect uv{};
    /// It has a texture, and so a draw call, of its own, which may as well leave out a needless tint or blend.
    bool isLarge = false;
    bool isOpaque = false;
};

/// Rasterises pictures and glyphs for the size they are shown at, and keeps them within a bounded amount of memory.
///
/// Sizes come in steps, so that something which grows or shrinks is rasterised a few times and not at every frame.
class RasterCache {
public:
    /// `beforeOverwrite` must draw whatever still refers to the atlas.
    explicit RasterCache(std::function<void()> beforeOverwrite);

    /// Also lets go of the textures that have been unused longest, while there are too many.
    /// In a frame that may not wait, a large new picture is decoded on another thread; until that is done it is drawn
    /// from a raster of another size, or not at all.
    void BeginFrame(Vec2 frameSize, bool mayWait);

    Raster FindPicture(const Texture* picture, float scale);
    Raster FindGlyph(FontFace& face, unsigned glyph, float size, float outline);

    /// Uncut and alone in its texture, as a material's own textures are, which a shader may repeat. No scale means the
    /// usual one for this frame's size.
    Raster FindWholePicture(const Texture* picture, std::optional<float> scale = {});

private:
    struct Entry {
        Raster raster;
        /// None for what lies in the atlas.
        std::unique_ptr<GlTexture> texture;
        int lastUsed = 0;
    };
    struct PictureKey {
        std::uint64_t id;
        bool isWhole;
        int width;

        auto operator<=>(const PictureKey&) const = default;
    };
    /// Face, glyph, pixels to the em, outline in half pixels.
    using GlyphKey = std::tuple<const FontFace*, unsigned, int, int>;

    Raster Find(const Texture& picture, float scale, bool isWhole);
    int StepWidth(const Texture& picture, float scale) const;
    Entry* FindSharpest(const PictureKey& key, int leastWidth, int mostWidth);
    void StartDecoding(const PictureKey& key, const Texture& picture, std::launch policy);
    Entry& FinishDecoding(const PictureKey& key);
    Entry Store(Bitmap bitmap, bool isWhole);
    Raster PlaceInAtlas(const Bitmap& bitmap, PixelRect area);
    void ReplaceAtlas();
    void DropOldTextures();

    std::function<void()> m_BeforeOverwrite;
    std::unique_ptr<Atlas> m_Atlas;
    /// Stands in where there is no picture.
    Texture m_White;
    std::map<PictureKey, Entry> m_Pictures;
    std::map<PictureKey, std::future<Bitmap>> m_Decoding;
    std::map<GlyphKey, Raster> m_Glyphs;
    Vec2 m_FrameSize{};
    bool m_MayWait = true;
    int m_MaxTextureSize = 0;
    int m_Frame = 0;
    int m_AtlasFrame = 0;
};

} // namespace Engine
