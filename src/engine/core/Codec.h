#pragma once

#include <optional>
#include <vector>

#include "engine/core/Cloner.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"

// `Codec<T>` lets a `T` be a registered field. A specialisation has
//
//     static void Read(T&, const Reader&);
//
// and, where they make sense,
//
//     static void Write(const T&, const Writer&);        for saved data
//     static void Copy(T&, const T&, Cloner&);           where plain assignment would not be a deep copy
//     static Value ToValue(const T&);                    for access by name
//     static T FromValue(const Value&);
//
// This file covers plain values, enumerations, references and containers; TypeBuilder.h adds described structs.

namespace Engine {

/// Vectors are arrays of numbers, or one number for all components; a `Vec3` may leave z out.
/// A colour is "#RRGGBB", "#RRGGBBAA" or an array; a `Rect` is [x, y, width, height].
template <class T>
struct PlainCodec {
    static void Read(T& value, const Reader& reader);
    static void Write(const T& value, const Writer& writer);
    static Value ToValue(const T& value) { return value; }
    static T FromValue(const Value& value);
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <OneOf<bool, int, float, std::string, Vec2, Vec3, Vec4, Color, Rect, Bounds, Quaternion, LayerMask> T>
struct Codec<T> : PlainCodec<T> {};

/// Null, booleans, numbers and texts stand for themselves (1 is an int, 1.0 a float), and an array is a
/// `List<Value>`. Anything else says its kind: {"kind": "Color", "value": "#ffb238"}, {"kind": "Gradient", …}.
template <>
struct Codec<Value> {
    static void Read(Value& value, const Reader& reader);
    static void Write(const Value& value, const Writer& writer);
    static void Copy(Value& copy, const Value& original, Cloner& cloner);
    static Value ToValue(const Value& value) { return value; }
    static Value FromValue(const Value& value) { return value; }
};

/// One member of an enumeration. An enumeration becomes a field type by declaring, in its own namespace,
///
///     inline EnumNames NamesOf(Align) { return {{"Left", Align::Left}, {"Right", Align::Right}}; }
struct EnumName {
    template <class Enum>
    EnumName(std::string_view name, Enum value) : name(name), number(static_cast<int>(value)) {}

    std::string_view name;
    int number;
};
using EnumNames = std::vector<EnumName>;

namespace Detail {

int ReadEnum(const EnumNames& names, const Reader& reader);
EnumValue EnumToValue(const EnumNames& names, int number);
int EnumFromValue(const EnumNames& names, const Value& value);

/// The value's object as a `T`: null for none, InvalidCastError for anything else.
template <class T>
T* ObjectFromValue(const Value& value) {
    T* object = dynamic_cast<T*>(value.object());
    if (!object && !value.isNone())
        value.ThrowCannotBe(typeid(T));
    return object;
}

} // namespace Detail

/// Written by name (in any case) or by number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Reader& reader) { value = T(Detail::ReadEnum(NamesOf(T{}), reader)); }
    static void Write(const T& value, const Writer& writer) { writer.Put(static_cast<int>(value)); }
    static Value ToValue(const T& value) { return Detail::EnumToValue(NamesOf(T{}), static_cast<int>(value)); }
    static T FromValue(const Value& value) { return T(Detail::EnumFromValue(NamesOf(T{}), value)); }
};

/// An owned object of any kind, written in place; or an asset, written as its name or in place.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Reader& reader) { value = reader.ReadObject(TypeOf<T>()).template As<T>(); }
    static void Write(const Ref<T>& value, const Writer& writer) {
        writer.WriteObject(dynamic_cast<const Object*>(value.get()));
    }
    static void Copy(Ref<T>& copy, const Ref<T>& original, Cloner& cloner) {
        copy = cloner.Clone(original.template As<Object>()).template As<T>();
    }
    static Value ToValue(const Ref<T>& value) { return value; }
    static Ref<T> FromValue(const Value& value) { return Share(Detail::ObjectFromValue<T>(value)); }
};

/// A scene object or component, written as its path; or a template or other asset, written as "@name".
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& value, const Reader& reader) {
        value = dynamic_cast<T*>(reader.ReadReference(TypeOf<T>()));
    }
    static void Copy(Handle<T>& copy, const Handle<T>& original, Cloner& cloner) {
        copy = dynamic_cast<T*>(cloner.Remap(dynamic_cast<Object*>(original.get())));
    }
    static Value ToValue(const Handle<T>& value) { return value; }
    static Handle<T> FromValue(const Value& value) { return Detail::ObjectFromValue<T>(value); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Reader& reader) {
        values.clear();
        for (std::size_t i = 0; i < reader.size(); ++i)
            values.push_back(reader[i].template Read<T>());
    }
    static void Write(const std::vector<T>& values, const Writer& writer) {
        writer.MakeArray();
        for (const T& value : values)
            writer.Append().Write(value);
    }
    static void Copy(std::vector<T>& copy, const std::vector<T>& original, Cloner& cloner) {
        copy.clear();
        copy.reserve(original.size());
        for (const T& value : original) {
            T element{};
            cloner.Copy(element, value);
            copy.push_back(std::move(element));
        }
    }
};

template <class T>
struct Codec<OrderedMap<T>> {
    static void Read(OrderedMap<T>& values, const Reader& reader) {
        values.clear();
        for (const std::string& key : reader.keys())
            Codec<T>::Read(values[key], reader[key]);
    }
    static void Write(const OrderedMap<T>& values, const Writer& writer) {
        writer.MakeRecord();
        for (const auto& [key, value] : values)
            writer[key].Write(value);
    }
    static void Copy(OrderedMap<T>& copy, const OrderedMap<T>& original, Cloner& cloner) {
        copy.clear();
        for (const auto& [key, value] : original)
            cloner.Copy(copy[key], value);
    }
};

/// Absent or null is none, which differs from an empty list or text.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Reader& reader) {
        value.reset();
        if (!reader.isNull())
            value = reader.Read<T>();
    }
    static void Write(const std::optional<T>& value, const Writer& writer) {
        if (value)
            writer.Write(*value);
    }
    static void Copy(std::optional<T>& copy, const std::optional<T>& original, Cloner& cloner) {
        copy.reset();
        if (original)
            cloner.Copy(copy.emplace(), *original);
    }
};

} // namespace Engine
