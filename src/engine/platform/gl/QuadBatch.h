#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/platform/gl/GlProgram.h"
#include "engine/platform/raster/Bitmap.h"

namespace Engine {

class Shader;

/// Where a picture lies in its texture, for a material's shader.
struct PicturePlace {
    Rect unitSquare{0, 0, 1, 1};
    Rect visible{0, 0, 1, 1};
};

/// Gathers quads for as long as they can share a draw call.
class QuadBatch {
public:
    /// What the quads of one draw call have in common.
    struct Key {
        GLuint texture = 0;
        /// Only a material that has a shader.
        const Material* material = nullptr;
        bool blends = true;
        bool tints = true;

        bool operator==(const Key&) const = default;
    };

    explicit QuadBatch(GlProgram::TextureFinder findTexture);

    /// Draws `area`, which `toClip` takes to GL's square from -1 to 1. The colour is premultiplied. Without a material
    /// `uv` is in the texture; with one, it is in the picture, which lies at `place`.
    void Add(const Key& key, const Affine& toClip, const Rect& area, const Rect& uv, Pixel color,
             const PicturePlace& place = {});
    void Flush();

    /// The number of draw calls since this was last asked.
    int TakeDrawCalls();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
        PicturePlace place;
    };

    /// A shader that does not compile is reported once, and draws the plain picture.
    const GlProgram& ProgramFor(const Key& key);

    GlProgram::TextureFinder m_FindTexture;
    GlProgram m_TintProgram;
    GlProgram m_CopyProgram;
    /// Stands in for a material's shader that does not compile.
    std::unique_ptr<GlProgram> m_TintedPicture;
    /// By source text, which outlasts the reloading of a bundle.
    std::unordered_map<std::string, std::unique_ptr<GlProgram>> m_Programs;
    Key m_Key;
    std::vector<Vertex> m_Vertices;
    int m_DrawCalls = 0;
};

} // namespace Engine
