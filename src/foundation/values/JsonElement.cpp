/*
 * Lets JSON travel as an untyped value: simple pieces turn into native values, and the rest is
 * wrapped in an element that never changes its JSON in place. Array elements go through the same
 * conversion, one by one as they are asked for.
 */
#include "foundation/values/JsonElement.h"

#include <nlohmann/json.hpp>

namespace QuilloTools {

Value JsonElement::ToValue(const Json& json) {
    if (json.is_number_integer() && std::in_range<int>(json.get<int64_t>()))
        return json.get<int>();
    // Also catches integers outside the range of int: 3000000000 comes out as a float.
    if (json.is_number())
        return json.get<float>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_boolean())
        return json.get<bool>();
    return Make<JsonElement>(json);
}

JsonElement::JsonElement() : JsonElement(Json()) {}

JsonElement::JsonElement(const Json& json) : m_Json(Make<Json>(json)) {}

std::string JsonElement::ToString() const {
    return m_Json->is_null() ? "" : m_Json->dump();
}

std::size_t JsonElement::count() const {
    return m_Json->is_array() ? m_Json->size() : 0;
}

Value JsonElement::ValueAt(std::size_t index) const {
    if (index >= count())
        throw RangeError("The index lies outside the JSON array");
    return ToValue((*m_Json)[index]);
}

void JsonElement::ReadContent(const Reader& reader) {
    m_Json = Make<Json>(ParseJson(reader["json"].AsText(), reader.place()));
}

void JsonElement::WriteContent(const Writer& writer) const {
    writer["json"].Put(m_Json->dump());
}

void JsonElement::CopyContent(const Object& original, Cloner&) {
    // Both objects can share the JSON because it is const, and ReadContent replaces the pointer,
    // not what it points to.
    m_Json = static_cast<const JsonElement&>(original).m_Json;
}

} // namespace QuilloTools
