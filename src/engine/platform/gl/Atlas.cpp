/*
 * Packs pictures from left to right on shelves stacked from the top row of the texture:
 * `FindShelf` picks or opens a shelf, and `Add` claims the width and writes there.
 */
#include "engine/platform/gl/Atlas.h"

namespace Engine {

std::optional<PixelRect> Atlas::Add(const Bitmap& bitmap, PixelRect area) {
    // A rim of repeated pixels keeps the filter from reaching the neighbours.
    const PixelRect rimmed{area.x - 1, area.y - 1, area.width + 2, area.height + 2};
    Shelf* shelf = FindShelf(rimmed.width, rimmed.height);
    if (!shelf)
        return std::nullopt;
    const int x = shelf->used;
    shelf->used += rimmed.width;
    m_Texture.Write(x, shelf->y, bitmap.Cropped(rimmed));
    // An area of 10 by 10 takes 12 by 12, and the answer leaves out the rim.
    return PixelRect{x + 1, shelf->y + 1, area.width, area.height};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height >= height && shelf.used + width <= size() && (!best || shelf.height < best->height))
            best = &shelf;
    }
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
    // Rounded up to a multiple of 8, so that pictures of similar height share a shelf: 12 becomes
    // 16.
    const int newHeight = (height + 7) / 8 * 8;
    // For a height of 12, a shelf of up to 24 is snug. A taller one is used only when no new shelf
    // fits, and null then means full.
    const bool isSnug = best && best->height <= newHeight * 3 / 2;
    if (isSnug || top + newHeight > size() || width > size())
        return best;
    return &m_Shelves.emplace_back(Shelf{top, newHeight, 0});
}

} // namespace Engine
