/*
 * Converts between the game's values and JSON for the driver's commands. Both directions recurse
 * through lists and records. Other objects do not survive the round trip as they were: one that
 * holds a value gives that value, and the rest become plain text.
 */
#include "driver/ValueJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Numbers.h"
#include "foundation/data/Data.h"
#include "foundation/values/IValue.h"
#include "foundation/values/JsonElement.h"
#include "foundation/variables/Constance.h"

namespace Drive {

using namespace QuilloTools;

namespace {

// The order of the tests decides for an object of more than one kind: the first that fits wins.
Json ObjectToJson(Object& object) {
    if (const auto* element = dynamic_cast<JsonElement*>(&object))
        return element->json();
    if (const auto* list = dynamic_cast<ListBase*>(&object)) {
        Json array = Json::array();
        for (size_t i = 0; i < list->count(); ++i)
            array.push_back(ToJson(list->ValueAt(i)));
        return array;
    }
    if (auto* record = dynamic_cast<IData*>(&object)) {
        Json members = Json::object();
        for (const auto& [key, variable] : Fields(record->fields()))
            members[key] = ToJson(variable->result());
        return members;
    }
    if (auto* holder = dynamic_cast<IValue*>(&object))
        return ToJson(holder->result());
    return object.ToString();
}

} // namespace

Json ToJson(const Value& value) {
    if (value.isNone())
        return nullptr;
    if (value.Is<bool>())
        return value.Get<bool>();
    if (value.Is<int>())
        return value.Get<int>();
    // Through its shortest text, so that 0.1f is written 0.1.
    if (value.Is<float>() && std::isfinite(value.Get<float>()))
        return Json::parse(FloatText(value.Get<float>()));
    // Infinity and NaN also end up here, as JSON has no numbers for them.
    return value.object() ? ObjectToJson(*value.object()) : Json(value.ToString());
}

// `[1, {"a": null}]` becomes a list of two, the second a record whose field `a` holds none. Each
// member is wrapped in a `Constance`, since the fields of a record are variables, not bare values.
Value ToValue(const Json& json) {
    if (json.is_array()) {
        const auto list = Make<List<Value>>();
        for (const Json& element : json)
            list->items.push_back(ToValue(element));
        return list;
    }
    if (json.is_object()) {
        const auto record = Make<Datas::Data>();
        for (const auto& [key, member] : json.items())
            record->SetItem(key, Constance::Of(ToValue(member)));
        return record;
    }
    return json.is_null() ? Value() : JsonElement::ToValue(json);
}

} // namespace Drive
