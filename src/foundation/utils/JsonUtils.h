#pragma once

#include <functional>

#include "engine/core/Codec.h"
#include "foundation/Framework.h"

/// JSON text of anything that has a `Codec`: a `DateTime` is its text, and `Bytes` are Base64.
/// Malformed text and wrong types throw ContentError.
namespace QuilloTools::JsonUtils {

namespace Detail {

std::string WriteText(const std::function<void(const Writer&)>& write);
void ReadText(std::string_view text, const std::function<void(const Reader&)>& read);
std::string TableText(const std::string& name);

} // namespace Detail

/// Without indentation.
template <class T>
std::string Serialize(const T& value) {
    return Detail::WriteText([&](const Writer& writer) { writer.Write(value); });
}

template <class T>
T Deserialize(std::string_view text) {
    T value{};
    Detail::ReadText(text, [&](const Reader& reader) { value = reader.Read<T>(); });
    return value;
}

Ref<Object> Deserialize(std::string_view text, const Type& type);
/// A plain value, or a `JsonElement`.
Value Deserialize(std::string_view text);

/// The configuration table of that name, read as a `T`.
template <class T>
T DeserializeByJson(const std::string& name) {
    return Deserialize<T>(Detail::TableText(name));
}

template <class T>
T Clone(const T& value) {
    return Deserialize<T>(Serialize(value));
}

Json ToObject(std::string_view text);
Json ToArray(std::string_view text);

/// The object's registered fields by name.
OrderedMap<Value> ToDictionary(const Object& object);
/// The fields that both have and whose values differ; every field of `newValue` when there is no old one.
std::vector<std::string> DiffProperty(const Object& newValue, const Object* oldValue);

/// The member names of an object, in order.
std::vector<std::string> Keys(const Json& token);

enum class TokenKind { Property, Object, Array, Integer, Float, String, Boolean, Null };

/// A place in a document. A property is a member's name together with its value.
struct Token {
    const Json* value;
    std::optional<std::string> propertyName;
};

/// The name of a property; empty for any other token.
std::string Name(const Token& token);

/// The paths of the tokens of those kinds, or of the properties, each after those inside it. Made for a table of one
/// row: [{"a": 1, "b": {"c": 2}}] gives "a", "b/c", "b".
std::vector<std::string> Paths(const Json& token, const std::vector<TokenKind>& kinds = {});

/// Walks down to a plain value, taking the next of `positions` at each array, and at each object the first member
/// whose path contains the next key of the '/' path. "Json Count" and "Json Count - 1" give the token's size instead.
Json GetValue(const Json& token, std::string_view path, const std::vector<int>& positions);

/// 1, plus the arrays passed on that walk when it always takes their first element.
int ArrayDepth(const Json* token, std::string_view path);

} // namespace QuilloTools::JsonUtils
