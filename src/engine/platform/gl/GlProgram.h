#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Material;
class Texture;

/// The one vertex shader, linked with a fragment shader.
class GlProgram {
public:
    enum Attribute : GLuint { POSITION, UV, COLOR };

    /// Gives the GL texture for a material's picture, or a white one for none.
    using TextureFinder = std::function<GLuint(const Texture*)>;

    /// Throws a ContentError with the compiler's words when the source is wrong.
    explicit GlProgram(const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    /// Makes this the current program and feeds its uniforms from `material` and the global values. Texture unit 0 is
    /// left for "_MainTex".
    void Use(const Material* material, const TextureFinder& findTexture) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    void ListUniforms();

    GLuint m_Name = 0;
    std::vector<Uniform> m_Uniforms;
};

} // namespace Engine
