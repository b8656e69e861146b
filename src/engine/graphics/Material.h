#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Maths.h"
#include "engine/core/Object.h"

namespace Engine {

class Shader;
class Texture;

/// Four rows of four numbers. A shader reads row i as `m[i]`.
using ShaderMatrix = std::array<std::array<float, 4>, 4>;

/// Named values for the uniforms of a shader. A name that was never set reads as zero, or as white for a colour.
class ShaderValues {
public:
    /// Colours and vectors are both four numbers.
    using Entry = std::variant<float, Color, ShaderMatrix, Ref<Texture>>;

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    const Entry* Find(std::string_view name) const;

    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetMatrix(std::string_view name, const ShaderMatrix& value);
    void SetTexture(std::string_view name, Ref<Texture> value);

private:
    void Set(std::string_view name, Entry value);

    std::map<std::string, Entry, std::less<>> m_Entries;
};

/// The values that every shader sees where its material has none of that name.
ShaderValues& GlobalShaderValues();

/// A shader with its values. Without a shader it draws the plain picture, tinted by "_Color".
class Material : public Asset, public ShaderValues {
public:
    static Ref<Material> Create(Ref<Shader> shader = {});

    /// A copy whose values can change without touching anything else that uses this material.
    Ref<Material> Copy() const;

    const Ref<Shader>& shader() const { return m_Shader; }

    /// Empty when the material has no such tag.
    std::string GetTag(std::string_view tag) const;
    void SetTag(std::string_view tag, std::string value);

    void ReadContent(const Reader& reader) override;

private:
    Ref<Shader> m_Shader;
    std::map<std::string, std::string, std::less<>> m_Tags;
};

} // namespace Engine
