#pragma once

#include <GLES2/gl2.h>

#include "engine/platform/raster/Bitmap.h"

namespace Engine {

/// Owns a texture: premultiplied, filtered linearly, clamped at its edges.
class GlTexture {
public:
    /// The software renderer has a quick path, at half the cost a pixel, that it takes only for textures kept with blue
    /// first. Some of its versions get the tint wrong there, so only what QuadBatch's own shaders read may ask for it.
    enum class Layout { Plain, Quick };

    GlTexture(int width, int height, Layout layout);
    GlTexture(Bitmap bitmap, Layout layout);
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();

    GLuint name() const { return m_Name; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }

    void Write(int x, int y, Bitmap bitmap);

private:
    GLuint m_Name = 0;
    GLenum m_Format;
    int m_Width;
    int m_Height;
};

/// A texture that can be drawn into.
class GlFramebuffer {
public:
    GlFramebuffer(int width, int height);
    GlFramebuffer(const GlFramebuffer&) = delete;
    ~GlFramebuffer();

    GLuint name() const { return m_Name; }
    const GlTexture& texture() const { return m_Texture; }

    Bitmap Read() const;

private:
    GlTexture m_Texture;
    GLuint m_Name = 0;
};

} // namespace Engine
