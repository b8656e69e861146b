#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace Engine {

/// How a type is read, written, cloned and turned into a `Value`; see Codec.h.
template <class T>
struct Codec;

/// The key under which an included record carries the name of its file, for error messages.
inline constexpr std::string_view INCLUDED_FROM_KEY = "$from";

/// Turns the names in a content file into what they name. Both throw an `Error` that says what is wrong.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual Object* FindObject(std::string_view reference, const Type& wanted) const = 0;
    virtual Ref<Object> FindAsset(std::string_view reference, const Type& wanted) const = 0;
};

/// One place in a content file or a saved entry. Every mismatch throws a ContentError naming the file and the place.
class Reader {
public:
    /// The place of a whole document is its source's name followed by ": ".
    Reader(const Json& json, std::string place, const ReferenceResolver* resolver = nullptr);

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isText() const;
    bool isArray() const;
    bool isRecord() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    /// The elements of an array.
    std::size_t size() const;
    Reader operator[](std::size_t index) const;

    /// The members of a record, in the order written. `Has` is false for anything but a record.
    std::vector<std::string> keys() const;
    bool Has(std::string_view key) const;
    Reader operator[](std::string_view key) const;
    /// Fails on any other key, so that a misspelt one does not pass unseen.
    void AllowOnly(std::initializer_list<std::string_view> allowed) const;

    template <class T>
    T Read() const {
        T value{};
        Codec<T>::Read(value, *this);
        return value;
    }
    template <class T>
    T ReadOr(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].template Read<T>() : fallback;
    }

    /// Fills the registered fields of `owner` from this record; "kind" and the `skipped` keys are passed over.
    /// `owner` is an `Object*`, or the address of a plain struct.
    void ReadFields(const Type& type, void* owner, std::initializer_list<std::string_view> skipped = {}) const;
    /// Makes the object described here: none for null, an asset for its name, the type that "kind" names, the
    /// wanted type's shorthand, or the wanted type itself.
    Ref<Object> ReadObject(const Type& wanted) const;
    /// Fills an object that exists already and runs its `OnLoaded`.
    void ReadInto(Object& object) const;
    /// The type that "kind" names, which must be a `wanted` that can be made.
    const Type& ReadKind(const Type& wanted) const;
    /// The scene object, component or "@asset" named here; null for null.
    Object* ReadReference(const Type& wanted) const;
    /// The asset named here.
    Ref<Object> ReadAsset(const Type& wanted) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& json() const { return *m_Json; }
    const std::string& place() const { return m_Place; }

private:
    void Expect(bool holds, std::string_view expected) const;
    const ReferenceResolver& resolver() const;

    const Json* m_Json;
    std::string m_Place;
    const ReferenceResolver* m_Resolver;
};

/// One place in a document being written. It is null until something is put there.
/// Finish with one element or member before asking for the next.
class Writer {
public:
    explicit Writer(Json& json) : m_Json(&json) {}

    void Put(bool value) const;
    void Put(int value) const;
    void Put(double value) const;
    void Put(const std::string& value) const;

    void MakeArray() const;
    Writer Append() const;
    void MakeRecord() const;
    Writer operator[](std::string_view key) const;

    template <class T>
    void Write(const T& value) const {
        if constexpr (requires { Codec<T>::Write(value, *this); })
            Codec<T>::Write(value, *this);
        else
            ThrowUnwritable(typeid(T));
    }

    void WriteFields(const Type& type, const void* owner) const;
    /// Writes "kind" and the object's content; null for none.
    void WriteObject(const Object* object) const;

    [[noreturn]] static void ThrowUnwritable(const std::type_info& type);

private:
    Json* m_Json;
};

} // namespace Engine
