#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

/// Puts frames on the screen with OpenGL ES 2.
///
/// The host owns the context: it must be current from construction to destruction. It needs 8-bit colour and no
/// depth, stencil or multisampling. Pictures and glyphs are rasterised when first drawn, for the size they are shown
/// at.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    /// Draws the world as it stands into the context's own framebuffer, whose size is given in pixels. Past a scene's
    /// first frames, a large picture new to the frame is decoded beside it and shows a few frames late, unless the
    /// frame `waitsForPictures`.
    void DrawFrame(int width, int height, bool waitsForPictures = false);

    /// Draws the world as it stands into a PNG file, whatever the size of the context's own framebuffer.
    /// Throws an Error when the file cannot be written.
    void SaveShot(const std::filesystem::path& file, int width, int height);

    /// Waits until what was drawn is in the framebuffer.
    void Finish();

    /// How many draw calls the last frame took.
    int drawCalls() const;

private:
    class State;
    std::unique_ptr<State> m_State;
};

} // namespace Engine
