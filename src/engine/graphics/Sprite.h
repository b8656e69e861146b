#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Maths.h"
#include "engine/core/Object.h"

namespace Engine {

inline constexpr float PIXELS_PER_UNIT = 100;

/// An SVG or PNG picture. Only its header is read; the renderer decodes it when it is first drawn.
class Texture : public Asset {
public:
    /// In the picture's own pixels.
    Vec2 size() const { return m_Size; }

    /// Empty for the plain white picture.
    const std::filesystem::path& file() const { return m_File; }

    /// The same for every texture of one file, and 0 for the plain white picture.
    std::uint64_t id() const { return m_Id; }

protected:
    std::filesystem::path m_File;
    std::uint64_t m_Id = 0;
    Vec2 m_Size{1, 1};
};

/// The edges of a nine-sliced picture that keep their size, in its own pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool isEmpty() const { return left + bottom + right + top <= 0; }
};

/// A picture with a pivot and a border. Every picture file loads as one, so it serves as a Texture too.
///
/// The root of an SVG may say `data-pivot="x y"` (0 to 1 from the lower left corner) and `data-border="all"` or
/// `data-border="left bottom right top"`.
class Sprite : public Texture {
public:
    /// Throws a ContentError when the file has no readable size.
    static Ref<Sprite> Load(const std::filesystem::path& file);

    /// The whole of `texture` with its pivot in the middle; with no texture, one white pixel.
    static Ref<Sprite> Create(const Texture* texture = nullptr);

    Vec2 pivot() const { return m_Pivot; }
    const SpriteBorder& border() const { return m_Border; }

    /// Where the picture lies around its pivot, in world units.
    Rect bounds() const;

private:
    void ReadSvgHeader(std::string_view header);
    void ReadPngHeader(std::string_view header);

    Vec2 m_Pivot{0.5f, 0.5f};
    SpriteBorder m_Border;
};

} // namespace Engine
