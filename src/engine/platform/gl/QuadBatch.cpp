/*
 * Collects quads as triangles in one vertex list and draws them together. Add flushes what is
 * queued when the key changes, so drawing order is kept, and the caller must Flush before it
 * changes the target, clip or viewport, or frees a texture or material in the key. Flush picks the
 * program for the key, sets its uniforms and draws. Blend function and vertex arrays are set once,
 * in the constructor.
 */
#include "engine/platform/gl/QuadBatch.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

namespace Engine {
namespace {

/// The `min` changes no colour: it keeps this shader off the software renderer's quick path (see GlTexture::Layout).
constexpr const char* TINT_SOURCE = "void main() { gl_FragColor = min(texture2D(_MainTex, v_Uv) * v_Color, 1.0); }";
// Ignores the colour, so it serves only keys that do not tint.
constexpr const char* COPY_SOURCE = "void main() { gl_FragColor = texture2D(_MainTex, v_Uv); }";

} // namespace

QuadBatch::QuadBatch(GlProgram::TextureFinder findTexture)
    : m_FindTexture(std::move(findTexture)),
      m_TintProgram(TINT_SOURCE),
      m_CopyProgram(COPY_SOURCE),
      m_TintedPicture(GlProgram::ForMaterial(TINT_SOURCE)) {
    // With premultiplied colours, additive drawing is this same blend at an alpha of 0.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    for (const GLuint attribute :
         {GlProgram::POSITION, GlProgram::UV, GlProgram::COLOR, GlProgram::PLACE, GlProgram::VISIBLE})
        glEnableVertexAttribArray(attribute);
}

void QuadBatch::Add(const Key& key, const Affine& toClip, const Rect& area, const Rect& uv, Pixel color,
                    const PicturePlace& place) {
    // The key outlives a flush, so a quad with the same key can follow without any change here.
    if (key != m_Key) {
        Flush();
        // One turned sprite would take the software renderer off its quick path for all that is queued beneath it.
        if (key.tints && !m_Key.tints)
            glFlush();
        m_Key = key;
    }
    const auto corner = [&](float x, float y) {
        return Vertex{toClip.Point({area.x + x * area.width, area.y + y * area.height}),
                      {uv.x + x * uv.width, uv.y + y * uv.height},
                      color,
                      place};
    };
    const Vertex lowerRight = corner(1, 0);
    const Vertex upperLeft = corner(0, 1);
    // Two triangles that share a diagonal: six vertices a quad, so ten quads make one draw of 60.
    m_Vertices.insert(m_Vertices.end(), {corner(0, 0), lowerRight, upperLeft, upperLeft, lowerRight, corner(1, 1)});
}

void QuadBatch::Flush() {
    if (m_Vertices.empty())
        return;
    ProgramFor(m_Key).Use(m_Key.material, m_FindTexture);
    // Use leaves unit 0 active, which is the one "_MainTex" reads.
    glBindTexture(GL_TEXTURE_2D, m_Key.texture);
    (m_Key.blends ? glEnable : glDisable)(GL_BLEND);
    const Vertex& first = m_Vertices.front();
    // These point straight into the vector, so it must not change until glDrawArrays has read it.
    glVertexAttribPointer(GlProgram::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(GlProgram::UV, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GlProgram::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(GlProgram::PLACE, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.place.unitSquare);
    glVertexAttribPointer(GlProgram::VISIBLE, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.place.visible);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size()));
    m_Vertices.clear();
    ++m_DrawCalls;
}

int QuadBatch::TakeDrawCalls() {
    return std::exchange(m_DrawCalls, 0);
}

const GlProgram& QuadBatch::ProgramFor(const Key& key) {
    if (!key.material)
        return key.tints ? m_TintProgram : m_CopyProgram;
    const Ref<Shader>& shader = key.material->shader();
    // A new source gets a null entry at first. If compiling throws, the null stays, so later calls
    // neither compile nor log it again and fall through to the tinted picture.
    const auto [entry, isNew] = m_Programs.try_emplace(shader->source());
    if (isNew) {
        try {
            entry->second = GlProgram::ForMaterial(shader->source());
        } catch (const ContentError& error) {
            Log::Error("The shader {} {}", shader->name(), error.what());
        }
    }
    return entry->second ? *entry->second : *m_TintedPicture;
}

} // namespace Engine
