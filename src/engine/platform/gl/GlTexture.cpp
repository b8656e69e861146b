#include "engine/platform/gl/GlTexture.h"

namespace Engine {

GlTexture::GlTexture(int width, int height, const Pixel* pixels) : m_Width(width), m_Height(height) {
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &m_Name);
}

void GlTexture::Write(int x, int y, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
}

GlFramebuffer::GlFramebuffer(int width, int height) : m_Texture(width, height) {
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
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    return bitmap;
}

} // namespace Engine
