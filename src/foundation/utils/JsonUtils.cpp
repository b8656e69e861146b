#include "foundation/utils/JsonUtils.h"

#include <nlohmann/json.hpp>

#include "foundation/utils/LinqUtils.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/values/JsonElement.h"
#include "runtime/config/ConfigManager.h"

namespace QuilloTools::JsonUtils {
namespace {

constexpr char SOURCE[] = "JSON text";

Json ParseAs(std::string_view text, Json::value_t wanted) {
    Json json = ParseJson(text, SOURCE);
    if (json.type() != wanted)
        throw ContentError(fmt::format("{}: expected an {}", SOURCE, Json(wanted).type_name()));
    return json;
}

Json FieldsOf(const Object& object) {
    Json json = Json::object();
    object.WriteContent(Writer(json));
    return json;
}

TokenKind KindOf(const Json& json) {
    if (json.is_structured())
        return json.is_object() ? TokenKind::Object : TokenKind::Array;
    if (json.is_number())
        return json.is_number_integer() ? TokenKind::Integer : TokenKind::Float;
    if (json.is_string())
        return TokenKind::String;
    return json.is_boolean() ? TokenKind::Boolean : TokenKind::Null;
}

/// A value with its path from the root, as "[0].album.name".
struct Place {
    const Json* value;
    std::string path;
};

std::vector<Place> ChildrenOf(const Place& parent) {
    std::vector<Place> children;
    if (!parent.value->is_structured())
        return children;
    const char* form = parent.value->is_array() ? "{}[{}]" : parent.path.empty() ? "{}{}" : "{}.{}";
    for (const auto& child : parent.value->items())
        children.push_back({&child.value(), fmt::format(fmt::runtime(form), parent.path, child.key())});
    return children;
}

/// Its value is null when there is none.
Place MemberContaining(const Place& object, std::string_view key) {
    return LinqUtils::Find(ChildrenOf(object),
                           [key](const Place& member) { return member.path.find(key) != key.npos; });
}

std::string SlashedPath(std::string path) {
    for (std::size_t position; (position = path.find("[0]")) != path.npos;)
        path.erase(position, 3);
    path.erase(0, 1);
    std::ranges::replace(path, '.', '/');
    return path;
}

void CollectPaths(const Place& parent, const std::vector<TokenKind>& kinds, std::vector<std::string>& paths) {
    for (const Place& child : ChildrenOf(parent)) {
        CollectPaths(child, kinds, paths);
        if (LinqUtils::Contains(kinds, KindOf(*child.value)))
            paths.push_back(SlashedPath(child.path));
        if (parent.value->is_object() && (kinds.empty() || LinqUtils::Contains(kinds, TokenKind::Property)))
            paths.push_back(SlashedPath(child.path));
    }
}

} // namespace

std::string Detail::WriteText(const std::function<void(const Writer&)>& write) {
    Json json;
    write(Writer(json));
    return json.dump();
}

void Detail::ReadText(std::string_view text, const std::function<void(const Reader&)>& read) {
    const Json json = ParseJson(text, SOURCE);
    read(Reader(json, SOURCE));
}

std::string Detail::TableText(const std::string& name) {
    return ConfigManager::instance()[name]->dump();
}

Ref<Object> Deserialize(std::string_view text, const Type& type) {
    const Json json = ParseJson(text, SOURCE);
    return Reader(json, SOURCE).ReadObject(type);
}

Value Deserialize(std::string_view text) {
    const Json json = ParseJson(text, SOURCE);
    return json.is_null() ? Value() : JsonElement::ToValue(json);
}

Json ToObject(std::string_view text) {
    return ParseAs(text, Json::value_t::object);
}

Json ToArray(std::string_view text) {
    return ParseAs(text, Json::value_t::array);
}

OrderedMap<Value> ToDictionary(const Object& object) {
    const Json fields = FieldsOf(object);
    OrderedMap<Value> values;
    for (const auto& [key, value] : fields.items())
        values[key] = value.is_null() ? Value() : JsonElement::ToValue(value);
    return values;
}

std::vector<std::string> DiffProperty(const Object& newValue, const Object* oldValue) {
    const Json after = FieldsOf(newValue);
    if (!oldValue)
        return Keys(after);
    const Json before = FieldsOf(*oldValue);
    return LinqUtils::Where(Keys(before),
                            [&](const std::string& key) { return after.contains(key) && after[key] != before[key]; });
}

std::vector<std::string> Keys(const Json& token) {
    return Reader(token, SOURCE).keys();
}

std::string Name(const Token& token) {
    return token.propertyName.value_or("");
}

std::vector<std::string> Paths(const Json& token, const std::vector<TokenKind>& kinds) {
    std::vector<std::string> paths;
    CollectPaths({&token}, kinds, paths);
    return paths;
}

Json GetValue(const Json& token, std::string_view path, const std::vector<int>& positions) {
    const std::vector<std::string> keys = StringUtils::Split(path, '/');
    if (keys[0] == "Json Count" || keys[0] == "Json Count - 1")
        return std::ssize(ChildrenOf({&token})) - (keys[0] == "Json Count" ? 0 : 1);

    Place place{&token};
    int nextKey = 0;
    int nextPosition = 0;
    while (place.value->is_structured()) {
        if (place.value->is_array())
            place = LinqUtils::ElementAt(ChildrenOf(place), LinqUtils::ElementAt(positions, nextPosition++));
        else
            place = {MemberContaining(place, LinqUtils::ElementAt(keys, nextKey++)).value};
        if (!place.value)
            throw MissingKeyError(fmt::format("The JSON has nothing at \"{}\"", path));
    }
    return *place.value;
}

int ArrayDepth(const Json* token, std::string_view path) {
    const std::vector<std::string> keys = StringUtils::Split(path, '/');
    int depth = 1;
    int nextKey = 0;
    for (Place place{token}; place.value && place.value->is_structured();) {
        depth += place.value->is_array();
        if (place.value->is_array())
            place = LinqUtils::First(ChildrenOf(place));
        else
            place = {MemberContaining(place, LinqUtils::ElementAt(keys, nextKey++)).value};
    }
    return depth;
}

} // namespace QuilloTools::JsonUtils
