#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

/// A fragment shader in GLSL ES 1.00, from a `.frag` file. These are declared for it:
///
///     uniform sampler2D _MainTex;  // the picture, premultiplied; white when there is none
///     varying vec2 v_Uv;           // 0 to 1 across the picture, from its lower left corner
///     varying vec4 v_Color;        // the tint, premultiplied; its alpha is 0 for additive drawing
///
/// It writes a premultiplied colour. Its other uniforms come from the material, or else from the global values.
class Shader : public Asset {
public:
    explicit Shader(std::string source) : m_Source(std::move(source)) {}

    const std::string& source() const { return m_Source; }

private:
    std::string m_Source;
};

/// Shaders to compile ahead of their first use, which would otherwise drop a frame in the middle of a song.
class ShaderVariantCollection : public Asset {
public:
    static void Describe(TypeBuilder<ShaderVariantCollection>& type);

    /// The shaders are compiled before the next frame is drawn.
    void WarmUp() const;

private:
    std::vector<Ref<Shader>> m_Shaders;
};

} // namespace Engine
