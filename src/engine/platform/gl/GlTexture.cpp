/*
 * Wraps GL textures, and framebuffers that draw into one. The layout settles the storage format at
 * construction, and Write reorders the pixels to suit it, so callers pass red first in either
 * case. Creating or writing a texture leaves it bound to the active unit, and creating or reading
 * a framebuffer leaves that bound.
 */
#include "engine/platform/gl/GlTexture.h"

#include <GLES2/gl2ext.h>

#include <cstring>
#include <utility>

namespace Engine {
namespace {

GLenum FormatOf(GlTexture::Layout layout) {
    if (layout == GlTexture::Layout::Plain)
        return GL_RGBA;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Without the extension, or a list of them, Quick falls back to the same format as Plain.
    return extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
}

} // namespace

GlTexture::GlTexture(int width, int height, Layout layout)
    : m_Format(FormatOf(layout)), m_Width(width), m_Height(height) {
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples sizes that are not powers of two only with clamped edges and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, m_Format, width, height, 0, m_Format, GL_UNSIGNED_BYTE, nullptr);
}

GlTexture::GlTexture(Bitmap bitmap, Layout layout) : GlTexture(bitmap.width(), bitmap.height(), layout) {
    Write(0, 0, std::move(bitmap));
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &m_Name);
}

void GlTexture::Write(int x, int y, Bitmap bitmap) {
    if (m_Format == GL_BGRA_EXT) {
        // The bitmap was passed by value, so the swap changes only this copy.
        for (Pixel& pixel : bitmap.pixels())
            std::swap(pixel.r, pixel.b);
    }
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), m_Format, GL_UNSIGNED_BYTE, bitmap.data());
}

GlFramebuffer::GlFramebuffer(int width, int height) : m_Texture(width, height, GlTexture::Layout::Quick) {
    glGenFramebuffers(1, &m_Name);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture.name(), 0);
}

GlFramebuffer::~GlFramebuffer() {
    glDeleteFramebuffers(1, &m_Name);
}

Bitmap GlFramebuffer::Read() const {
    Bitmap bitmap(m_Texture.width(), m_Texture.height());
    glBindFramebuffer(GL_FRAMEBUFFER, m_Name);
    // ES 2 always accepts this pair of format and type for such a buffer, whichever layout the
    // texture has.
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    return bitmap;
}

} // namespace Engine
