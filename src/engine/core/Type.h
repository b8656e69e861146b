#pragma once

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace Engine {

/// Any pointer to a member, with its type forgotten.
class ErasedMember {
public:
    ErasedMember() = default;
    template <class Pointer>
    explicit ErasedMember(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof m_Bytes);
        std::memcpy(m_Bytes, &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, m_Bytes, sizeof pointer);
        return pointer;
    }

private:
    unsigned char m_Bytes[2 * sizeof(void*)] = {};
};

/// A data member that is loaded, saved and cloned.
struct Field {
    void* AddressIn(const void* owner) const { return address(const_cast<void*>(owner), member); }

    std::string name;
    ErasedMember member;
    void* (*address)(void* owner, const ErasedMember&);
    void (*read)(void* value, const Reader&);
    void (*write)(const void* value, const Writer&);
    void (*copy)(void* copy, const void* original, Cloner&);
};

/// Something that is read and written by name, as animation clips and scripts do.
struct Property {
    Value Get(Object& owner) const { return Get(&owner); }
    /// The owner may be null for a static property; for any other that throws NullReferenceError.
    Value Get(Object* owner) const { return get(owner, getter); }
    /// Converts the value where it can. Throws InvalidCastError where it can't, or when there is no setter.
    void Set(Object& owner, const Value& value) const { Set(&owner, value); }
    void Set(Object* owner, const Value& value) const;

    std::string name;
    ErasedMember getter;
    Value (*get)(Object*, const ErasedMember&);
    ErasedMember setter;
    void (*set)(Object*, const ErasedMember&, const Value&) = nullptr;
    /// Belongs to the class rather than to an object.
    bool isStatic = false;
};

/// Whether an argument suits one parameter of a method (see `TypeBuilder::Method`).
using ParameterFit = bool (*)(const Value&);

/// A member function that is called by name.
struct Method {
    /// The owner may be null for a static method; for any other that throws NullReferenceError.
    /// Converts the arguments where it can. Throws InvalidCastError where it can't, or for a wrong count.
    Value Invoke(Object* owner, std::span<const Value> arguments = {}) const;
    Value Invoke(Object& owner, std::span<const Value> arguments = {}) const { return Invoke(&owner, arguments); }

    std::size_t arity() const { return parameters.size(); }
    /// As many arguments as it has parameters, each of a kind that suits its parameter.
    bool Suits(std::span<const Value> arguments) const;

    std::string name;
    std::vector<ParameterFit> parameters;
    ErasedMember member;
    Value (*invoke)(Object*, const ErasedMember&, std::span<const Value>);
    /// Belongs to the class rather than to an object.
    bool isStatic = false;
};

/// The one description of a class that loading, cloning, saving, animating and scripting all use.
/// `Register` in TypeBuilder.h fills it.
class Type {
public:
    /// The registered name, which content writes as "kind".
    const std::string& name() const { return m_Name; }
    /// The C++ name with its namespaces.
    const std::string& fullName() const { return m_FullName; }
    /// The base class first, then the interfaces.
    const std::vector<const Type*>& bases() const { return m_Bases; }

    bool Is(const Type& other) const;
    bool IsInstance(const Object& object) const { return m_IsInstance && m_IsInstance(&object); }

    bool canCreate() const { return m_Create != nullptr; }
    Ref<Object> Create() const;

    /// This type's own members; the finders search the bases too and give null for an unknown name.
    const std::vector<Field>& fields() const { return m_Fields; }
    const std::vector<Property>& properties() const { return m_Properties; }
    const std::vector<Method>& methods() const { return m_Methods; }
    const Field* FindField(std::string_view name) const;
    const Property* FindProperty(std::string_view name) const;
    const Method* FindMethod(std::string_view name, std::size_t arity) const;
    /// The first method of that name, in the order described, that the arguments suit.
    const Method* FindMethodFor(std::string_view name, std::span<const Value> arguments) const;

    using ShorthandReader = Ref<Object> (*)(const Reader&);
    ShorthandReader shorthand() const { return m_Shorthand; }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;

    std::string m_Name;
    std::string m_FullName;
    std::vector<const Type*> m_Bases;
    std::vector<Field> m_Fields;
    std::vector<Property> m_Properties;
    std::vector<Method> m_Methods;
    bool (*m_IsInstance)(const Object*) = nullptr;
    Ref<Object> (*m_Create)() = nullptr;
    ShorthandReader m_Shorthand = nullptr;
};

/// All types, for the life of the process.
class TypeRegistry {
public:
    /// Null for a name that is not registered.
    static const Type* Find(std::string_view name);

    /// The description of a C++ type; an empty one until the type is registered.
    static Type& Slot(const std::type_info& info, bool (*isInstance)(const Object*) = nullptr);
    /// Gives the type its name. False when it has it already; throws when another type does.
    static bool Name(Type& type, std::string_view name);
};

template <class T>
Type& TypeOf() {
    constexpr auto isInstance = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
    static Type& type = TypeRegistry::Slot(typeid(T), isInstance);
    return type;
}

} // namespace Engine
