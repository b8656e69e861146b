/*
 * Reads variables from their short form in content. ReadVariableShorthand picks a reader by the
 * key that is present, and whatever has none of those keys is read as a literal and put into a
 * Constance. Literals may nest through lists and records. The forms name the keys they accept, and
 * mistakes are reported at the entry concerned while reading.
 */
#include "foundation/variables/VariableShorthand.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "foundation/data/Data.h"
#include "foundation/data/DataObject.h"
#include "foundation/values/Values.h"
#include "foundation/variables/Constance.h"
#include "foundation/variables/Formula.h"
#include "foundation/variables/Script.h"
#include "foundation/variables/VariableBehaviour.h"

namespace QuilloTools {
namespace {

Ref<IVariable> Part(const Reader& reader, std::string_view key) {
    return reader[key].Read<Ref<IVariable>>();
}

Ref<Datas::Data> ReadRecord(const Reader& reader) {
    reader.AllowOnly({"record", "template"});
    const Fields given = reader["record"].Read<Fields>();
    // Literals leaves out computed fields, so three fields with one formula among them give 2
    // against 3 and fail.
    if (DataUtils::Literals(given).size() != given.size())
        reader["record"].Fail("the fields of a record must be literals");

    const Ref<DataObject> templateData = reader.ReadOr<Ref<DataObject>>("template", nullptr);
    if (!templateData) {
        const Ref<Datas::Data> record = Make<Datas::Data>();
        record->setFields(given);
        return record;
    }
    // Copied deeply, because the new record must not share its literals with the template; a later
    // write would otherwise change both.
    Fields fields = DeepCopy(DataUtils::Literals(templateData->fields()));
    // Given fields replace those of the template, and the rest keep its values: with Level 1 and
    // Rank 2 in the template, a given Level of 5 makes a record of 5 and 2. A key that the
    // template lacks is an error.
    for (const auto& [key, variable] : given) {
        if (!fields.Contains(key))
            reader["record"][key].Fail("the template has no such literal field");
        fields[key] = variable;
    }
    const Ref<Datas::Data> record = Make<Datas::Data>(templateData->name(), templateData);
    record->setFields(fields);
    return record;
}

Ref<IValue> ReadSceneObject(const Reader& reader) {
    reader.AllowOnly({"object"});
    // Held through a Handle, so the literal refers to the object without owning it.
    return Hold<Values::Object>(Handle(reader["object"].ReadReference(TypeOf<Object>())));
}

Ref<IValue> ReadAsset(const Reader& reader) {
    reader.AllowOnly({"asset", "type"});
    const Type* type = reader.Has("type") ? TypeRegistry::Find(reader["type"].AsText()) : &TypeOf<Object>();
    // Without a "type" key the pointer is that of Object, so this can only fail for a name that
    // was given.
    if (!type)
        reader["type"].Fail("there is no such type");
    const Ref<Object> asset = reader["asset"].ReadAsset(*type);
    // A template is held like any scene object, so that it is never copied along with the variable.
    return Hold<Values::Object>(asset.As<Asset>() ? Value(asset) : Value(Handle<Object>(asset)));
}

template <class T, class Holder>
Ref<IValue> ReadTagged(const Reader& reader) {
    // AllowOnly admits just the first key, so the tag has to be the one key that ReadLiteral
    // matched in the table.
    const std::string tag = reader.keys().front();
    reader.AllowOnly({tag});
    return Hold<Holder>(reader[tag].Read<T>());
}

// The form "any" leaves the literal open to later values of every type, whereas a bare 5 goes into
// a holder that takes only int.
constexpr std::pair<std::string_view, Ref<IValue> (*)(const Reader&)> LITERAL_FORMS[] = {
    {"object", ReadSceneObject},
    {"asset", ReadAsset},
    {"any", ReadTagged<Value, Values::Ref>},
    {"vector2", ReadTagged<Vec2, Values::Vector2>},
    {"vector3", ReadTagged<Vec3, Values::Vector3>},
    {"vector4", ReadTagged<Vec4, Values::Vector4>},
    {"color", ReadTagged<Color, Values::Color>},
    {"rect", ReadTagged<Rect, Values::Rect>},
    {"curve", ReadTagged<Ref<AnimationCurve>, Values::AnimationCurve>},
    {"gradient", ReadTagged<Ref<Gradient>, Values::Gradient>},
};

// Declared ahead because lists and literals call each other, which lets lists nest.
Ref<IValue> ReadLiteral(const Reader& reader);

Ref<IValue> ReadList(const Reader& reader) {
    const Ref<HolderList> list = Make<HolderList>();
    // A record goes in as itself, where ReadLiteral would wrap it in a Values::Ref. The other
    // elements must be literals: a formula in a list ends in the error of ReadLiteral.
    for (std::size_t i = 0; i < reader.size(); ++i)
        list->items.push_back(reader[i].Has("record") ? ReadRecord(reader[i]) : ReadLiteral(reader[i]));
    return Hold<Values::List>(list);
}

Ref<IValue> ReadLiteral(const Reader& reader) {
    if (reader.isArray())
        return ReadList(reader);
    // The holder follows from the value that was read, so the literal keeps that type for later
    // writes.
    if (reader.isBool() || reader.isNumber() || reader.isText())
        return VariableUtils::CreateIValue(reader.Read<Value>());
    if (reader.Has("record"))
        return Hold<Values::Ref>(ReadRecord(reader));
    for (const auto& [key, read] : LITERAL_FORMS) {
        if (reader.Has(key))
            return read(reader);
    }
    reader.Fail("expected a variable, such as 5, {\"data\": \"Account/Exp\"} or {\"formula\": \"a + 1\"}");
}

Ref<Object> ReadPlayerData(const Reader& reader) {
    reader.AllowOnly({"data"});
    const std::string& path = reader["data"].AsText();
    if (path.find('/') == std::string::npos)
        reader["data"].Fail("expected a path such as \"Account/Exp\"");
    return Make<Variables::Variable>(path);
}

Ref<Object> ReadLocal(const Reader& reader) {
    reader.AllowOnly({"local"});
    return Make<Variables::Variable>(Part(reader, "local"));
}

Ref<Object> ReadLink(const Reader& reader) {
    reader.AllowOnly({"variable"});
    // Only a handle is stored: the component stays with its scene object, and other variables can
    // link to it as well.
    return Make<VariableLink>(reader["variable"].Read<Handle<VariableBehaviour>>());
}

Ref<Object> ReadGetter(const Reader& reader) {
    reader.AllowOnly({"get", "params"});
    // A missing list stays distinct from an empty one.
    return Make<Variables::Enum>(reader["get"].AsText(), reader.ReadOr<std::optional<Parameters>>("params", {}));
}

Ref<Object> ReadCell(const Reader& reader) {
    // With "where" the row is found by comparison, and "row" is not among the accepted keys.
    // Otherwise the row is given by number and falls back to the literal 0.
    if (reader.Has("where")) {
        reader.AllowOnly({"table", "key", "where", "is"});
        return Make<Variables::Text>(Part(reader, "table"), Part(reader, "key"), Part(reader, "where"),
                                     Part(reader, "is"));
    }
    reader.AllowOnly({"table", "key", "row"});
    return Make<Variables::Text>(Part(reader, "table"), Part(reader, "key"),
                                 reader.ReadOr<Ref<IVariable>>("row", Constance::Of(0)));
}

Ref<Object> ReadFormula(const Reader& reader) {
    reader.AllowOnly({"formula", "params"});
    const std::string& text = reader["formula"].AsText();
    // The parsed result is dropped, as this is only a check; the Formula parses the text again at
    // its first read and turns a FormatError into none.
    try {
        // At run time it would fail without a word.
        Syntax::Parse(text);
    } catch (const FormatError& error) {
        reader["formula"].Fail(error.what());
    }
    return Make<Formula>(text, reader.ReadOr<Parameters>("params", {}));
}

Ref<Object> ReadScript(const Reader& reader) {
    reader.AllowOnly({"script", "steps"});
    return Make<Variables::Script>(reader["script"].Read<Handle<GameObject>>(),
                                   reader.ReadOr<std::vector<Reflecter>>("steps", {}));
}

// Holds just the key that identifies each form. Companions such as "params" or "steps" mean
// nothing alone and are left to the form's reader.
constexpr std::pair<std::string_view, Ref<Object> (*)(const Reader&)> VARIABLE_FORMS[] = {
    {"data", ReadPlayerData}, {"local", ReadLocal},     {"variable", ReadLink}, {"get", ReadGetter},
    {"table", ReadCell},      {"formula", ReadFormula}, {"script", ReadScript},
};

} // namespace

Ref<Object> ReadVariableShorthand(const Reader& reader) {
    for (const auto& [key, read] : VARIABLE_FORMS) {
        if (reader.Has(key))
            return read(reader);
    }
    // Literals come last because ReadLiteral reports an error for anything it doesn't know, which
    // would cut off the forms above.
    return Make<Constance>(ReadLiteral(reader));
}

} // namespace QuilloTools
