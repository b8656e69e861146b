#include "foundation/utils/XmlUtils.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/Reader.h"
#include "engine/core/Type.h"

namespace QuilloTools::XmlUtils {
namespace {

constexpr char SOURCE[] = "XML text";
constexpr int MAX_DEPTH = 64;

void WriteElement(pugi::xml_node element, const Json& json) {
    if (json.is_string()) {
        element.append_attribute("type") = "text";
        element.text() = json.get_ref<const std::string&>().c_str();
    } else if (json.is_primitive()) {
        element.text() = json.dump().c_str();
    } else {
        element.append_attribute("type") = json.is_array() ? "list" : "record";
        for (const auto& [key, value] : json.items()) {
            // A key need not be a valid element name.
            pugi::xml_node child = element.append_child("item");
            if (json.is_object())
                child.append_attribute("key") = key.c_str();
            WriteElement(child, value);
        }
    }
}

Json ReadElement(pugi::xml_node element, int depth) {
    if (depth > MAX_DEPTH)
        throw ContentError(std::string(SOURCE) + ": nested too deeply");
    const std::string_view type = element.attribute("type").value();
    if (type == "text")
        return element.text().get();
    if (type.empty())
        return ParseJson(element.text().get(), SOURCE);

    Json json = type == "list" ? Json::array() : Json::object();
    for (const pugi::xml_node child : element.children("item")) {
        Json& slot = json.is_array() ? json.emplace_back() : json[child.attribute("key").value()];
        slot = ReadElement(child, depth + 1);
    }
    return json;
}

} // namespace

std::string Serialize(const Type& type, const Object& object) {
    if (!type.IsInstance(object))
        throw InvalidCastError("A " + object.type().name() + " is no " + type.name());
    Json json;
    Writer(json).WriteObject(&object);
    pugi::xml_document document;
    WriteElement(document.append_child("object"), json);
    std::ostringstream stream;
    document.save(stream);
    return stream.str();
}

Ref<Object> Deserialize(const Type& type, std::string_view xml) {
    std::istringstream stream{std::string(xml)};
    try {
        return Deserialize(type, stream);
    } catch (const Error&) {
        return nullptr;
    }
}

Ref<Object> Deserialize(const Type& type, std::istream& stream) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load(stream, pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw ContentError(std::string(SOURCE) + ": " + result.description());
    const Json json = ReadElement(document.document_element(), 0);
    return Reader(json, SOURCE).ReadObject(type);
}

} // namespace QuilloTools::XmlUtils
