/*
 * Moves field values between typed C++ data, saved data and the dynamic Value. PlainCodec handles
 * the plain types, mostly as rows of floats; Codec<Value> picks a form by what it finds, and wraps
 * kinds that JSON can't tell apart in a record naming them. The enumeration functions at the end
 * all look members up through FindEnumMember, and differ in what they do when there is none.
 */
#include "engine/core/Codec.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cctype>

#include "engine/core/List.h"

namespace Engine {
namespace {

/// Every plain type but the first four and the mask is a row of floats.
template <class T>
using Floats = std::array<float, sizeof(T) / sizeof(float)>;

// Numbers that are left out keep `padding`: [1, 2] read as a Vec3 gives (1, 2, 0), and a colour of
// three numbers gets 1 as its fourth. The count is checked before the loop, which would otherwise
// write past the end of `numbers`.
template <class T>
T ReadFloats(const Reader& reader, std::size_t fewest, float padding) {
    Floats<T> numbers;
    numbers.fill(padding);
    if (reader.size() < fewest || reader.size() > numbers.size())
        reader.Fail(fmt::format("expected {} numbers", numbers.size()));
    for (std::size_t i = 0; i < reader.size(); ++i)
        numbers[i] = reader[i].AsFloat();
    return std::bit_cast<T>(numbers);
}

Color ReadColor(const Reader& reader) {
    if (!reader.isText())
        return ReadFloats<Color>(reader, 3, 1);
    const auto color = Color::TryParse(reader.AsText());
    if (!color)
        reader.Fail(fmt::format("\"{}\" is not a colour", reader.AsText()));
    return *color;
}

// Shorter vectors are widened to a Vec4 with zeros and then converted to T, so one path serves
// every pair of sizes: a Vec2 of (1, 2) wanted as a Vec4 becomes (1, 2, 0, 0). A plain number goes
// to T's constructor for a single number.
template <class T>
T VectorFromValue(const Value& value) {
    if (value.isNumber())
        return T(value.ToFloat());
    if (const auto* vector = value.TryGet<Vec2>())
        return T(Vec4(*vector, 0, 0));
    if (const auto* vector = value.TryGet<Vec3>())
        return T(Vec4(*vector, 0));
    return T(value.Get<Vec4>());
}

// Text that is no colour is not reported here; it falls through to Get<Color>, like a value of any
// other type.
Color ColorFromValue(const Value& value) {
    const auto* text = value.TryGet<std::string>();
    const auto parsed = text ? Color::TryParse(*text) : std::nullopt;
    return parsed ? *parsed : value.Get<Color>();
}

/// A plain type that JSON can't tell from others, and that therefore says its kind inside a `Value`.
struct TaggedKind {
    std::string_view name;
    Value (*read)(const Reader&);
    void (*write)(const Value&, const Writer&);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table of kinds
// can be constexpr.
template <class T>
constexpr TaggedKind Tagged(std::string_view name) {
    return {name, [](const Reader& reader) { return Value(reader.Read<T>()); },
            [](const Value& value, const Writer& writer) { writer.Write(value.Get<T>()); }};
}

// An enumeration value is an array of its number and its name, in that order; WriteEnumValue must
// append them the same way.
Value ReadEnumValue(const Reader& reader) {
    return EnumValue{reader[0].AsInt(), reader[1].AsText()};
}

void WriteEnumValue(const Value& value, const Writer& writer) {
    writer.Append().Put(value.Get<EnumValue>().number);
    writer.Append().Put(value.Get<EnumValue>().name);
}

// Writing looks a kind up by the value's typeName() and reading by the saved "kind", so each name
// here has to equal the type's name and is part of the saved format. A type without an entry is
// written by the later branches of Codec<Value>::Write, and a kind without one is read as an
// object.
const TaggedKind* FindTaggedKind(std::string_view name) {
    static constexpr TaggedKind kinds[] = {
        Tagged<Vec2>("Vector2"),          Tagged<Vec3>("Vector3"),        Tagged<Vec4>("Vector4"),
        Tagged<Color>("Color"),           Tagged<Rect>("Rect"),           Tagged<Bounds>("Bounds"),
        Tagged<Quaternion>("Quaternion"), Tagged<LayerMask>("LayerMask"), {"Enum", ReadEnumValue, WriteEnumValue},
    };
    const auto found = std::ranges::find(kinds, name, &TaggedKind::name);
    return found == std::end(kinds) ? nullptr : found;
}

Value ReadRecordValue(const Reader& reader) {
    if (const TaggedKind* tagged = FindTaggedKind(reader["kind"].AsText()))
        return tagged->read(reader["value"]);
    return reader.ReadObject(TypeOf<Object>());
}

// Letters are compared as unsigned char because std::tolower is undefined for negative values
// other than EOF. Lengths must match too, so "Lef" does not find "Left". The result points into
// `names` and must not outlive it.
const EnumName* FindEnumName(const EnumNames& names, std::string_view text) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    const auto found = std::ranges::find_if(
        names, [&](const EnumName& member) { return std::ranges::equal(member.name, text, sameLetter); });
    return found == names.end() ? nullptr : &*found;
}

// Text is matched by name only, so "1" does not find the member numbered 1. Where two members
// share a number, the first one listed is found.
const EnumName* FindEnumMember(const EnumNames& names, const Value& value) {
    if (const auto* text = value.TryGet<std::string>())
        return FindEnumName(names, *text);
    const auto found = std::ranges::find(names, value.ToInt(), &EnumName::number);
    return found == names.end() ? nullptr : &*found;
}

// For the names Left and Right and the value Top this gives: "Top" is not one of Left Right.
std::string NotAMemberText(const EnumNames& names, const Value& value) {
    std::string text = fmt::format("\"{}\" is not one of", value.ToString());
    for (const EnumName& member : names)
        text += fmt::format(" {}", member.name);
    return text;
}

} // namespace

// Vec2 and Vec3 accept two numbers or more, up to their own size, while a Vec4 needs all four. The
// types in the last branch need exactly as many numbers as they have floats, so their padding is
// never used.
template <class T>
void PlainCodec<T>::Read(T& value, const Reader& reader) {
    if constexpr (std::same_as<T, bool>)
        value = reader.AsBool();
    else if constexpr (OneOf<T, int, LayerMask>)
        value = T{reader.AsInt()};
    else if constexpr (std::same_as<T, float>)
        value = reader.AsFloat();
    else if constexpr (std::same_as<T, std::string>)
        value = reader.AsText();
    else if constexpr (std::same_as<T, Color>)
        value = ReadColor(reader);
    else if constexpr (OneOf<T, Vec2, Vec3, Vec4>)
        value = reader.isNumber() ? T(reader.AsFloat()) : ReadFloats<T>(reader, std::same_as<T, Vec4> ? 4 : 2, 0);
    else
        value = ReadFloats<T>(reader, Floats<T>().size(), 0);
}

template <class T>
void PlainCodec<T>::Write(const T& value, const Writer& writer) {
    if constexpr (OneOf<T, bool, int, float, std::string>) {
        writer.Put(value);
    } else if constexpr (std::same_as<T, LayerMask>) {
        writer.Put(value.bits);
    } else {
        // The numbers are saved in the order of the type's members in memory, and ReadFloats puts
        // them back the same way. Reordering those members would change the meaning of data
        // already saved.
        for (const float number : std::bit_cast<Floats<T>>(value))
            writer.Append().Put(number);
    }
}

template <class T>
T PlainCodec<T>::FromValue(const Value& value) {
    if constexpr (std::same_as<T, bool>)
        return value.ToBool();
    else if constexpr (std::same_as<T, int>)
        return value.ToInt();
    else if constexpr (std::same_as<T, float>)
        return value.ToFloat();
    else if constexpr (std::same_as<T, std::string>)
        return value.ToString();
    else if constexpr (std::same_as<T, Color>)
        return ColorFromValue(value);
    else if constexpr (OneOf<T, Vec2, Vec3, Vec4>)
        return VectorFromValue<T>(value);
    else
        return value.Get<T>();
}

// The member templates are defined in this source file, so a type added to the list of plain types
// in the header needs a line here as well, or its users fail to link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Bounds>;
template struct PlainCodec<Quaternion>;
template struct PlainCodec<LayerMask>;

void Codec<Value>::Read(Value& value, const Reader& reader) {
    if (reader.isNull())
        value = {};
    else if (reader.isBool())
        value = reader.AsBool();
    else if (reader.isInteger())
        value = reader.AsInt();
    else if (reader.isNumber())
        value = reader.AsFloat();
    else if (reader.isText())
        value = reader.AsText();
    else if (reader.isArray())
        value = Make<List<Value>>(reader.Read<std::vector<Value>>());
    else
        value = ReadRecordValue(reader);
}

void Codec<Value>::Write(const Value& value, const Writer& writer) {
    // A scene object means nothing to the next run.
    if (value.isNone() || value.isHandle())
        return;
    // Handles have returned above, so an object here is one that the value owns and is written
    // whole.
    if (value.object()) {
        writer.WriteObject(value.object());
    } else if (const TaggedKind* tagged = FindTaggedKind(value.typeName())) {
        // A Vec2 of (1, 2) becomes {"kind": "Vector2", "value": [1, 2]}, which ReadRecordValue
        // takes apart again.
        writer["kind"].Put(value.typeName());
        tagged->write(value, writer["value"]);
    } else if (value.Is<bool>()) {
        writer.Put(value.Get<bool>());
    } else if (value.Is<int>()) {
        writer.Put(value.Get<int>());
    } else if (value.Is<float>()) {
        writer.Put(value.Get<float>());
    } else {
        // Whatever matched no branch is taken to be text, so a new plain type in Value needs its
        // own branch or an entry among the tagged kinds.
        writer.Put(value.Get<std::string>());
    }
}

void Codec<Value>::Copy(Value& copy, const Value& original, Cloner& cloner) {
    // Handles are tested first because object() answers for them too; the next branch would clone
    // an object that the value merely points at.
    if (original.isHandle())
        copy = Handle(cloner.Remap(original.object()));
    else if (original.object())
        copy = cloner.Clone(Share(original.object()));
    else
        copy = original;
}

// A number must belong to a member as well: with members 1 and 2, a combined 3 fails.
int Detail::ReadEnum(const EnumNames& names, const Reader& reader) {
    const Value written = reader.isInteger() ? Value(reader.AsInt()) : Value(reader.AsText());
    const EnumName* member = FindEnumMember(names, written);
    if (!member)
        reader.Fail(NotAMemberText(names, written));
    return member->number;
}

// Never fails: a number without a member gets its digits as its name, so 7 becomes {7, "7"}.
EnumValue Detail::EnumToValue(const EnumNames& names, int number) {
    const EnumName* member = FindEnumMember(names, number);
    return {number, member ? std::string(member->name) : std::to_string(number)};
}

// There is no reader to report through here, so a value that matches no member throws
// InvalidCastError.
int Detail::EnumFromValue(const EnumNames& names, const Value& value) {
    const EnumName* member = FindEnumMember(names, value);
    if (!member)
        throw InvalidCastError(NotAMemberText(names, value));
    return member->number;
}

} // namespace Engine
