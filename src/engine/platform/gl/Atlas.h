#pragma once

#include <optional>
#include <vector>

#include "engine/platform/gl/GlTexture.h"

namespace Engine {

/// A square texture that small pictures and glyphs share, so that they are drawn in one call. It is filled shelf by
/// shelf and never frees a place: when it is full, it is replaced.
class Atlas {
public:
    explicit Atlas(int size) : m_Texture(size, size, GlTexture::Layout::Plain) {}

    const GlTexture& texture() const { return m_Texture; }
    int size() const { return m_Texture.width(); }

    /// Copies `area` of a bitmap in and says where it went; none when there is no room.
    std::optional<PixelRect> Add(const Bitmap& bitmap, PixelRect area);

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Shelf* FindShelf(int width, int height);

    GlTexture m_Texture;
    std::vector<Shelf> m_Shelves;
};

} // namespace Engine
