#pragma once

#include <utility>

#include "engine/core/Codec.h"

// A class describes itself once, beside its code, and its folder's `Register…Types` function registers it:
//
//     class Lantern : public Component {
//     public:
//         static void Describe(TypeBuilder<Lantern>& type);
//         …
//     };
//
//     void Lantern::Describe(TypeBuilder<Lantern>& type) {
//         type.Field("glow", &Lantern::m_Glow);
//         type.Property("lit", &Lantern::isLit, &Lantern::setLit);
//         type.Method("Flicker", &Lantern::Flicker);
//     }
//
//     Register<Lantern, Component>("Lantern");
//
// A plain struct with a `Describe` needs no registering: it can be a field, or an element of one, as it stands.
// Only source files need this header; Object.h declares `TypeBuilder`.

namespace Engine {

template <class T>
concept ValueConvertible = requires(const T& plain, const Value& value) {
    Codec<T>::ToValue(plain);
    Codec<T>::FromValue(value);
};

namespace Detail {

template <class T>
struct FieldCodec {
    static void Read(void* value, const Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), reader); }
    static void Write(const void* value, const Writer& writer) { writer.Write(*static_cast<const T*>(value)); }
    static void Copy(void* copy, const void* original, Cloner& cloner) {
        cloner.Copy(*static_cast<T*>(copy), *static_cast<const T*>(original));
    }
};

/// The type that holds an argument or a result on its way from or to a `Value`.
template <class T>
using Stored = std::conditional_t<std::same_as<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

template <class T, class Pointer, class Result, class... Args>
struct Call {
    static Value Invoke(Object& owner, const ErasedMember& member, std::span<const Value> arguments) {
        return Apply(static_cast<T&>(owner), member.As<Pointer>(), arguments, std::index_sequence_for<Args...>{});
    }

    template <std::size_t... I>
    static Value Apply(T& owner, Pointer function, [[maybe_unused]] std::span<const Value> arguments,
                       std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Result>) {
            (owner.*function)(Codec<Stored<Args>>::FromValue(arguments[I])...);
            return {};
        } else {
            const Stored<Result> result((owner.*function)(Codec<Stored<Args>>::FromValue(arguments[I])...));
            return Codec<Stored<Result>>::ToValue(result);
        }
    }

    static Value Get(Object& owner, const ErasedMember& member) { return Invoke(owner, member, {}); }
    static void Set(Object& owner, const ErasedMember& member, const Value& value) {
        Invoke(owner, member, {&value, 1});
    }

    static constexpr std::size_t arity = sizeof...(Args);
};

template <class T, class Result, class Class, class... Args>
Call<T, Result (Class::*)(Args...), Result, Args...> CallOf(Result (Class::*)(Args...));
template <class T, class Result, class Class, class... Args>
Call<T, Result (Class::*)(Args...) const, Result, Args...> CallOf(Result (Class::*)(Args...) const);

} // namespace Detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : m_Type(type) {}

    /// A member that is loaded, saved and cloned. One that fits in a `Value` is a property too.
    template <class Member, class Class>
    TypeBuilder& Field(std::string_view name, Member Class::*pointer) {
        using Access = FieldAccess<Member>;
        using Coding = Detail::FieldCodec<Member>;
        const ErasedMember member(static_cast<Member T::*>(pointer));
        m_Type.m_Fields.push_back(
            {std::string(name), member, &Access::Address, &Coding::Read, &Coding::Write, &Coding::Copy});
        if constexpr (std::derived_from<T, Object> && ValueConvertible<Member>)
            m_Type.m_Properties.push_back({std::string(name), member, &Access::Get, member, &Access::Set});
        return *this;
    }

    /// Access by name through member functions. It goes before a field of the same name.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter = nullptr) {
        Engine::Property property{std::string(name), ErasedMember(getter), &decltype(Detail::CallOf<T>(getter))::Get};
        if constexpr (!std::is_null_pointer_v<Setter>) {
            property.setter = ErasedMember(setter);
            property.set = &decltype(Detail::CallOf<T>(setter))::Set;
        }
        m_Type.m_Properties.insert(m_Type.m_Properties.begin(), std::move(property));
        return *this;
    }

    template <class Function>
    TypeBuilder& Method(std::string_view name, Function function) {
        using Call = decltype(Detail::CallOf<T>(function));
        m_Type.m_Methods.push_back({std::string(name), Call::arity, ErasedMember(function), &Call::Invoke});
        return *this;
    }

    /// Reads a `Ref<T>` that is written without a "kind".
    TypeBuilder& Shorthand(Type::ShorthandReader read) {
        m_Type.m_Shorthand = read;
        return *this;
    }

    /// The work of `Register`.
    template <class... Bases>
    void Build() {
        m_Type.m_Bases = {&TypeOf<Bases>()...};
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>)
            m_Type.m_Create = []() -> Ref<Object> { return std::shared_ptr<Object>(new T()); };
        if constexpr (requires { T::Describe(*this); })
            T::Describe(*this);
    }

private:
    template <class Member>
    struct FieldAccess {
        using Root = std::conditional_t<std::derived_from<T, Object>, Object, T>;

        static Member& Of(void* owner, const ErasedMember& member) {
            return static_cast<T*>(static_cast<Root*>(owner))->*member.As<Member T::*>();
        }
        static void* Address(void* owner, const ErasedMember& member) { return &Of(owner, member); }
        static Value Get(Object& owner, const ErasedMember& member) {
            return Codec<Member>::ToValue(Of(&owner, member));
        }
        static void Set(Object& owner, const ErasedMember& member, const Value& value) {
            Of(&owner, member) = Codec<Member>::FromValue(value);
        }
    };

    Type& m_Type;
};

/// Registers `T` under the name that content uses as "kind", with its base class and then its interfaces.
/// The order of registering does not matter, and registering again does nothing. A base that has fields must be
/// registered too. The builder returned is for `Shorthand`; members belong in `Describe`.
template <class T, class... Bases>
TypeBuilder<T> Register(std::string_view name) {
    static_assert((std::derived_from<T, Bases> && ...));
    TypeBuilder<T> builder(TypeOf<T>());
    if (TypeRegistry::Name(TypeOf<T>(), name))
        builder.template Build<Bases...>();
    return builder;
}

template <class T>
concept DescribedStruct = std::is_class_v<T> && !std::derived_from<T, Object> && requires(TypeBuilder<T> & type) {
    T::Describe(type);
};

template <DescribedStruct T>
struct Codec<T> {
    static void Read(T& value, const Reader& reader) { reader.ReadFields(Description(), &value); }
    static void Write(const T& value, const Writer& writer) { writer.WriteFields(Description(), &value); }
    static void Copy(T& copy, const T& original, Cloner& cloner) {
        copy = original;
        cloner.CopyFields(Description(), &copy, &original);
    }

private:
    static const Type& Description() {
        static const Type& type = []() -> const Type& {
            Type& slot = TypeRegistry::Slot(typeid(T));
            TypeBuilder<T>(slot).Build();
            return slot;
        }();
        return type;
    }
};

} // namespace Engine
