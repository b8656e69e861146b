#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Material;
class Texture;

/// The one vertex shader, linked with a fragment shader.
class GlProgram {
public:
    enum Attribute : GLuint { POSITION, UV, COLOR, PLACE, VISIBLE };

    /// Gives the GL texture for a material's picture, or a white one for none.
    using TextureFinder = std::function<GLuint(const Texture*)>;

    /// Throws a ContentError with the compiler's words when the source is wrong.
    explicit GlProgram(const std::string& fragmentSource);
    /// A material's shader reads its picture wherever that lies in the texture, such as the atlas: "_MainTex" at
    /// `v_Uv` is the picture at that point, and transparent beyond what is visible of it.
    static std::unique_ptr<GlProgram> ForMaterial(const std::string& fragmentSource);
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
