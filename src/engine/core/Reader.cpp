/*
 * Reads typed values and whole objects from JSON and writes them back. A Reader pairs a JSON node
 * with its place; each step into a child extends the place, and Fail puts it before the problem.
 * ReadObject chooses a type, creates the object and fills it through ReadContent, by default with
 * ReadFields, before OnLoaded runs. WriteObject and WriteFields are the way back. Names of other
 * objects and assets go through the resolver.
 */
#include "engine/core/Reader.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

// Gives null when the node is no record, lacks the key or holds something other than text there,
// so any element can be probed.
const std::string* TextAt(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    return found == json.end() ? nullptr : found->get_ptr<const std::string*>();
}

/// An element is easier to find in a file by its name or its kind than by its number.
std::string ElementLabel(const Json& element, std::size_t index) {
    if (const std::string* name = TextAt(element, "name"))
        return *name;
    if (const std::string* kind = TextAt(element, "kind"))
        return fmt::format("{}:{}", index, *kind);
    return std::to_string(index);
}

/// Runs a step whose errors know no place, and gives them the reader's.
template <class Step>
auto AtPlaceOf(const Reader& reader, Step step) {
    // Use it only around steps whose messages carry no place, since Fail adds one.
    try {
        return step();
    } catch (const Error& error) {
        reader.Fail(error.what());
    }
}

} // namespace

// Keeps only pointers to the JSON and the resolver, so both must outlive this reader and the ones
// made from it.
Reader::Reader(const Json& json, std::string place, const ReferenceResolver* resolver)
    : m_Json(&json), m_Place(std::move(place)), m_Resolver(resolver) {
    if (const std::string* file = TextAt(json, INCLUDED_FROM_KEY))
        m_Place += fmt::format("(from {})", *file);
}

bool Reader::isNull() const {
    return m_Json->is_null();
}

bool Reader::isBool() const {
    return m_Json->is_boolean();
}

bool Reader::isNumber() const {
    return m_Json->is_number();
}

bool Reader::isInteger() const {
    return m_Json->is_number_integer();
}

bool Reader::isText() const {
    return m_Json->is_string();
}

bool Reader::isArray() const {
    return m_Json->is_array();
}

bool Reader::isRecord() const {
    return m_Json->is_object();
}

bool Reader::AsBool() const {
    Expect(isBool(), "true or false");
    return m_Json->get<bool>();
}

int Reader::AsInt() const {
    Expect(isInteger(), "a whole number");
    // Compares as double, so that 3000000000 is refused; reading it straight as int would wrap.
    const double number = AsDouble();
    Expect(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(), "a 32-bit number");
    return static_cast<int>(number);
}

float Reader::AsFloat() const {
    const double number = AsDouble();
    // A finite 1e39 is refused, as casting it to float is out of range. Infinity and NaN pass as
    // they are.
    Expect(!std::isfinite(number) || std::abs(number) <= std::numeric_limits<float>::max(), "a 32-bit float");
    return static_cast<float>(number);
}

double Reader::AsDouble() const {
    Expect(isNumber(), "a number");
    return m_Json->get<double>();
}

const std::string& Reader::AsText() const {
    Expect(isText(), "a text");
    return m_Json->get_ref<const std::string&>();
}

std::size_t Reader::size() const {
    Expect(isArray(), "an array");
    return m_Json->size();
}

Reader Reader::operator[](std::size_t index) const {
    // size() comes first and fails for anything but an array.
    if (index >= size())
        Fail(fmt::format("expected at least {} elements", index + 1));
    const Json& element = (*m_Json)[index];
    // The place grows to "items[sword]", "items[2:Move]" or "items[2]", whichever label the
    // element offers.
    return {element, m_Place + '[' + ElementLabel(element, index) + ']', m_Resolver};
}

std::vector<std::string> Reader::keys() const {
    Expect(isRecord(), "a record");
    std::vector<std::string> names;
    for (const auto& [key, value] : m_Json->get_ref<const Json::object_t&>()) {
        // The marker is not a field; listed here, it would make AllowOnly and ReadFields fail as
        // unknown.
        if (key != INCLUDED_FROM_KEY)
            names.push_back(key);
    }
    return names;
}

bool Reader::Has(std::string_view key) const {
    return m_Json->contains(key);
}

Reader Reader::operator[](std::string_view key) const {
    Expect(isRecord(), "a record");
    const auto found = m_Json->find(key);
    if (found == m_Json->end())
        Fail(fmt::format("\"{}\" is missing", key));
    // A place that ends in a space is a prefix and takes no dot: "a.json: " becomes "a.json:
    // speed", and then "a.json: speed.x".
    return {*found, m_Place + (m_Place.ends_with(' ') ? "" : ".") + std::string(key), m_Resolver};
}

void Reader::AllowOnly(std::initializer_list<std::string_view> allowed) const {
    for (const std::string& key : keys()) {
        if (std::ranges::find(allowed, key) == allowed.end())
            Fail(fmt::format("unknown field \"{}\"; known are {}", key, fmt::join(allowed, ", ")));
    }
}

// Walks the keys that are present, so a field that the record leaves out keeps the value it had.
// The owner must be an object of the given type, as the fields' addresses are worked out from it.
void Reader::ReadFields(const Type& type, void* owner, std::initializer_list<std::string_view> skipped) const {
    for (const std::string& key : keys()) {
        if (key == "kind" || std::ranges::find(skipped, key) != skipped.end())
            continue;
        const Field* field = type.FindField(key);
        if (!field)
            Fail(fmt::format("{} has no field \"{}\"", type.name(), key));
        field->read(field->AddressIn(owner), (*this)[key]);
    }
}

Ref<Object> Reader::ReadObject(const Type& wanted) const {
    if (isNull())
        return nullptr;
    // Text names an asset only where one is wanted; for other types it can still be a shorthand.
    if (isText() && wanted.Is(TypeOf<Asset>()))
        return ReadAsset(wanted);

    // A stated kind wins over the shorthand. With neither, the wanted type itself is created, or
    // ReadKind fails when that type can't be.
    const bool namesKind = Has("kind");
    if (!namesKind && wanted.shorthand())
        return wanted.shorthand()(*this);
    const Ref<Object> object = (namesKind || !wanted.canCreate() ? ReadKind(wanted) : wanted).Create();
    ReadInto(*object);
    return object;
}

void Reader::ReadInto(Object& object) const {
    // Stays outside AtPlaceOf because nested readers report more exact places than this one.
    object.ReadContent(*this);
    AtPlaceOf(*this, [&] { object.OnLoaded(); });
}

const Type& Reader::ReadKind(const Type& wanted) const {
    const std::string& kind = (*this)["kind"].AsText();
    const Type* type = TypeRegistry::Find(kind);
    if (!type || !type->canCreate())
        Fail(fmt::format("unknown kind \"{}\"", kind));
    // Keeps a registered but unrelated kind from being handed out as the wanted type.
    if (!type->Is(wanted))
        Fail(fmt::format("\"{}\" is not a kind of {}", kind, wanted.name()));
    return *type;
}

Object* Reader::ReadReference(const Type& wanted) const {
    if (isNull())
        return nullptr;
    const std::string& reference = AsText();
    // Fetched before AtPlaceOf, as a missing resolver already fails with the place.
    const ReferenceResolver& names = resolver();
    return AtPlaceOf(*this, [&] { return names.FindObject(reference, wanted); });
}

Ref<Object> Reader::ReadAsset(const Type& wanted) const {
    std::string_view reference = AsText();
    // "@hero" and "hero" name the same asset.
    if (reference.starts_with('@'))
        reference.remove_prefix(1);
    const ReferenceResolver& names = resolver();
    return AtPlaceOf(*this, [&] { return names.FindAsset(reference, wanted); });
}

void Reader::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}{}{}", m_Place, m_Place.ends_with(' ') ? "" : ": ", problem));
}

void Reader::Expect(bool holds, std::string_view expected) const {
    if (!holds)
        Fail(fmt::format("expected {}, found {}", expected, m_Json->type_name()));
}

const ReferenceResolver& Reader::resolver() const {
    if (!m_Resolver)
        Fail("nothing can be referred to from here");
    return *m_Resolver;
}

void Writer::Put(bool value) const {
    *m_Json = value;
}

void Writer::Put(int value) const {
    *m_Json = value;
}

void Writer::Put(double value) const {
    *m_Json = value;
}

void Writer::Put(const std::string& value) const {
    *m_Json = value;
}

void Writer::MakeArray() const {
    *m_Json = Json::array();
}

Writer Writer::Append() const {
    // The entry's writer points into the array, and a later Append may move the elements, so
    // finish one entry before appending the next.
    return Writer(m_Json->emplace_back());
}

void Writer::MakeRecord() const {
    *m_Json = Json::object();
}

Writer Writer::operator[](std::string_view key) const {
    return Writer((*m_Json)[std::string(key)]);
}

void Writer::WriteFields(const Type& type, const void* owner) const {
    // Gives a type without fields an empty record, and keeps a record that already holds the kind.
    if (m_Json->is_null())
        MakeRecord();
    // Fields of the bases go into the same record, not into nested ones.
    for (const Type* base : type.bases())
        WriteFields(*base, owner);
    for (const Field& field : type.fields())
        field.write(field.AddressIn(owner), (*this)[field.name]);
}

void Writer::WriteObject(const Object* object) const {
    // Leaves a new node null, which ReadObject reads back as no object.
    if (!object)
        return;
    // What could not be read back must not get into a save, where it would spoil the whole entry.
    if (!object->type().canCreate() || dynamic_cast<const Asset*>(object))
        ThrowUnwritable(typeid(*object));
    (*this)["kind"].Put(object->type().name());
    // The kind is already in the record, so WriteContent must add to it and not replace it.
    object->WriteContent(*this);
}

void Writer::ThrowUnwritable(const std::type_info& type) {
    throw InvalidCastError(fmt::format("{} can't be saved", TypeRegistry::Slot(type).name()));
}

} // namespace Engine
