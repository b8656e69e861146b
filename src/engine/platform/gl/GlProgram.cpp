/*
 * Builds a GL program from the shared vertex shader and a given fragment source, and feeds its
 * uniforms whenever it is used. The constructor compiles both stages, fixes the attribute
 * locations, links, and then records the active uniforms. Use walks that record and looks up each
 * value by name. Material sources pass through ForMaterial first, which redirects their picture
 * reads to a helper in the prelude.
 */
#include "engine/platform/gl/GlProgram.h"

#include <array>
#include <regex>

#include "engine/core/Errors.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace Engine {
namespace {

constexpr const char* VERTEX_SOURCE = R"(
attribute vec4 a_Position;
attribute vec2 a_Uv;
attribute vec4 a_Color;
attribute vec4 a_Place;
attribute vec4 a_Visible;
varying vec2 v_Uv;
varying vec4 v_Color;
varying vec4 v_Place;
varying vec4 v_Visible;
void main() {
    gl_Position = a_Position;
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Place = a_Place;
    v_Visible = a_Visible;
})";

// The `#line` directive keeps the prelude out of the line numbers in the compiler's complaints.
// `_Picture` may itself call texture2D on _MainTex, because ForMaterial rewrites the source before
// this text is put in front of it.
constexpr const char* FRAGMENT_PRELUDE = R"(
precision highp float;
uniform highp sampler2D _MainTex;
varying vec2 v_Uv;
varying vec4 v_Color;
varying vec4 v_Place;   // where the picture's unit square lies in _MainTex: corner and size
varying vec4 v_Visible; // where its visible part lies, the same way
vec4 _Picture(vec2 uv) {
    vec2 at = v_Place.xy + uv * v_Place.zw;
    bool isVisible = all(greaterThanEqual(at, v_Visible.xy)) && all(lessThanEqual(at, v_Visible.xy + v_Visible.zw));
    return isVisible ? texture2D(_MainTex, at) : vec4(0.0);
}
#line 1
)";

/// Compiles a shader into `program`, and returns the compiler's complaint if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> complaint{};
    // The array starts zeroed, so an empty log gives an empty string; a longer one is cut to fit.
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // This only marks the shader: it lives on for as long as it is attached to the program.
    glDeleteShader(shader);
    return complaint.data();
}

template <class T>
T ValueOf(const Material* material, const std::string& name) {
    // The material's entry wins over the global one, even when it holds another type: get_if then
    // gives null and the default is used, which is white for a colour.
    const ShaderValues::Entry* entry = material ? material->Find(name) : nullptr;
    const T* value = std::get_if<T>(entry ? entry : GlobalShaderValues().Find(name));
    if constexpr (std::is_same_v<T, Color>)
        return value ? *value : Color{1, 1, 1, 1};
    else
        return value ? *value : T{};
}

} // namespace

GlProgram::GlProgram(const std::string& fragmentSource) : m_Name(glCreateProgram()) {
    Attach(m_Name, GL_VERTEX_SHADER, VERTEX_SOURCE);
    const std::string complaint = Attach(m_Name, GL_FRAGMENT_SHADER, FRAGMENT_PRELUDE + fragmentSource);
    // Locations take effect at the next link, so they are bound before it. Sharing them lets
    // QuadBatch set up its vertices alike for all programs.
    glBindAttribLocation(m_Name, POSITION, "a_Position");
    glBindAttribLocation(m_Name, UV, "a_Uv");
    glBindAttribLocation(m_Name, COLOR, "a_Color");
    glBindAttribLocation(m_Name, PLACE, "a_Place");
    glBindAttribLocation(m_Name, VISIBLE, "a_Visible");
    glLinkProgram(m_Name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        // The destructor does not run when a constructor throws.
        glDeleteProgram(m_Name);
        throw ContentError("does not compile: " + complaint);
    }
    ListUniforms();
}

std::unique_ptr<GlProgram> GlProgram::ForMaterial(const std::string& fragmentSource) {
    // For example, `texture2D(_MainTex, v_Uv)` becomes `_Picture( v_Uv)`. Reads of other samplers
    // stay as they are.
    static const std::regex readsPicture(R"(texture2D\s*\(\s*_MainTex\s*,)");
    return std::make_unique<GlProgram>(std::regex_replace(fragmentSource, readsPicture, "_Picture("));
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Name);
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(m_Name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Name, i, name.size(), nullptr, &size, &type, name.data());
        // A sampler is 0 after linking, so "_MainTex" reads unit 0 without being set.
        if (std::string_view(name.data()) != "_MainTex")
            m_Uniforms.push_back({name.data(), glGetUniformLocation(m_Name, name.data()), type});
    }
}

void GlProgram::Use(const Material* material, const TextureFinder& findTexture) const {
    glUseProgram(m_Name);
    GLint unit = 0;
    for (const auto& [name, location, type] : m_Uniforms) {
        if (type == GL_FLOAT) {
            glUniform1f(location, ValueOf<float>(material, name));
        } else if (type == GL_FLOAT_VEC4) {
            const Color value = ValueOf<Color>(material, name);
            glUniform4f(location, value.r, value.g, value.b, value.a);
        } else if (type == GL_FLOAT_MAT4) {
            glUniformMatrix4fv(location, 1, GL_FALSE, ValueOf<ShaderMatrix>(material, name)[0].data());
        } else if (type == GL_SAMPLER_2D) {
            // The first extra picture gets unit 1. The unit is selected before `findTexture` runs,
            // so a texture uploaded there cannot displace the one on unit 0.
            glActiveTexture(GL_TEXTURE0 + ++unit);
            glBindTexture(GL_TEXTURE_2D, findTexture(ValueOf<Ref<Texture>>(material, name).get()));
            glUniform1i(location, unit);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

} // namespace Engine
