/*
 * Stores shader values by name and builds materials from content or from other materials. Every
 * setter goes through Set and the getters through Find, so a name holds one entry of one type at a
 * time. ReadContent picks the setter from the form of each value it reads.
 */
#include "engine/graphics/Material.h"

#include "engine/core/Codec.h"
#include "engine/core/Service.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
    const auto found = m_Entries.find(name);
    return found == m_Entries.end() ? nullptr : &found->second;
}

float ShaderValues::GetFloat(std::string_view name) const {
    // get_if gives null for a null entry as well as for one of another type, so both cases read as
    // zero.
    const float* value = std::get_if<float>(Find(name));
    return value ? *value : 0;
}

Color ShaderValues::GetColor(std::string_view name) const {
    const Color* value = std::get_if<Color>(Find(name));
    return value ? *value : Color::White();
}

void ShaderValues::SetFloat(std::string_view name, float value) {
    Set(name, value);
}

void ShaderValues::SetColor(std::string_view name, Color value) {
    Set(name, value);
}

void ShaderValues::SetMatrix(std::string_view name, const ShaderMatrix& value) {
    Set(name, value);
}

void ShaderValues::SetTexture(std::string_view name, Ref<Texture> value) {
    Set(name, std::move(value));
}

// An existing entry is replaced along with its type: a colour set over a float makes GetFloat
// return 0 for that name.
void ShaderValues::Set(std::string_view name, Entry value) {
    m_Entries.insert_or_assign(std::string(name), std::move(value));
}

ShaderValues& GlobalShaderValues() {
    return Service<ShaderValues>();
}

Ref<Material> Material::Create(Ref<Shader> shader) {
    const Ref<Material> material = Make<Material>();
    material->m_Shader = std::move(shader);
    return material;
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = Create(m_Shader);
    copy->setName(name());
    // The cast limits the assignment to the named values; name, shader and tags are carried over
    // separately. Textures are held by reference, so both materials share them.
    static_cast<ShaderValues&>(*copy) = *this;
    copy->m_Tags = m_Tags;
    return copy;
}

std::string Material::GetTag(std::string_view tag) const {
    const auto found = m_Tags.find(tag);
    return found == m_Tags.end() ? std::string() : found->second;
}

void Material::SetTag(std::string_view tag, std::string value) {
    m_Tags.insert_or_assign(std::string(tag), std::move(value));
}

void Material::ReadContent(const Reader& reader) {
    reader.AllowOnly({"kind", "shader", "values", "tags"});
    m_Shader = reader.ReadOr<Ref<Shader>>("shader", nullptr);
    for (const auto& [tag, value] : reader.ReadOr<OrderedMap<std::string>>("tags", {}))
        SetTag(tag, value);
    // Without values the shader and tags read above still stand.
    if (!reader.Has("values"))
        return;
    for (const std::string& name : reader["values"].keys()) {
        const Reader value = reader["values"][name];
        // The form decides the type: 0.5 is a float, text such as "#ff0000" is a colour, other
        // text refers to a texture, and whatever remains, such as a list, is read as a colour.
        if (value.isNumber())
            SetFloat(name, value.AsFloat());
        else if (value.isText() && !value.AsText().starts_with('#'))
            SetTexture(name, value.Read<Ref<Texture>>());
        else
            SetColor(name, value.Read<Color>());
    }
}

} // namespace Engine
