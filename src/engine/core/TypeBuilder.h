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
//         type.Method("LightAll", &Lantern::LightAll);    // static: called with or without a lantern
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

template <class T>
T& OwnerAs(Object* owner) {
    if (!owner)
        ThrowNullReference();
    return static_cast<T&>(*owner);
}

template <class T>
struct ObjectParameter : std::false_type {};
template <class T>
struct ObjectParameter<Ref<T>> : std::true_type {
    using Class = T;
};
template <class T>
struct ObjectParameter<Handle<T>> : std::true_type {
    using Class = T;
};

/// Whether an argument is of a kind that suits a parameter of type `T`: its own kind, any number for a number, any
/// vector for a vector, a member or its number or name for an enumeration, and none or an instance of the class for an
/// object. Which of a method's overloads is called depends on this alone; the conversion comes after.
template <class T>
bool Fits(const Value& value) {
    if constexpr (ObjectParameter<T>::value)
        return value.isNone() || dynamic_cast<const typename ObjectParameter<T>::Class*>(value.object());
    else if constexpr (OneOf<T, int, float>)
        return value.isNumber();
    else if constexpr (OneOf<T, Vec2, Vec3, Vec4>)
        return value.Is<Vec2>() || value.Is<Vec3>() || value.Is<Vec4>();
    else if constexpr (std::is_enum_v<T>)
        return value.Is<EnumValue>() || value.Is<int>() || value.Is<std::string>();
    else if constexpr (OneOf<T, bool, std::string, Color, Rect, Bounds, Quaternion, LayerMask>)
        return value.Is<T>();
    else
        return true;
}

/// Calls `function` with the arguments converted to `Args`, and gives back what it returns.
template <class Result, class... Args, class Function, std::size_t... I>
Value CallWith(const Function& function, [[maybe_unused]] std::span<const Value> arguments, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<Result>) {
        function(Codec<Stored<Args>>::FromValue(arguments[I])...);
        return {};
    } else {
        const Stored<Result> result(function(Codec<Stored<Args>>::FromValue(arguments[I])...));
        return Codec<Stored<Result>>::ToValue(result);
    }
}

/// What a property and a method need of a function besides the `Invoke` of `Calls`.
template <class Calls, class... Args>
struct CallAccess {
    static Value Get(Object* owner, const ErasedMember& member) { return Calls::Invoke(owner, member, {}); }
    static void Set(Object* owner, const ErasedMember& member, const Value& value) {
        Calls::Invoke(owner, member, {&value, 1});
    }

    static std::vector<ParameterFit> Parameters() { return {&Fits<Stored<Args>>...}; }
};

template <class T, class Pointer, class Result, class... Args>
struct Call : CallAccess<Call<T, Pointer, Result, Args...>, Args...> {
    static Value Invoke(Object* owner, const ErasedMember& member, std::span<const Value> arguments) {
        T& self = OwnerAs<T>(owner);
        const auto function = member.As<Pointer>();
        const auto call = [&](auto&&... values) -> decltype(auto) { return (self.*function)(values...); };
        return CallWith<Result, Args...>(call, arguments, std::index_sequence_for<Args...>{});
    }

    static constexpr bool isStatic = false;
};

/// A function of the class, which is called without an object.
template <class Result, class... Args>
struct StaticCall : CallAccess<StaticCall<Result, Args...>, Args...> {
    static Value Invoke(Object*, const ErasedMember& member, std::span<const Value> arguments) {
        const auto function = member.As<Result (*)(Args...)>();
        return CallWith<Result, Args...>(function, arguments, std::index_sequence_for<Args...>{});
    }

    static constexpr bool isStatic = true;
};

template <class T, class Result, class Class, class... Args>
Call<T, Result (Class::*)(Args...), Result, Args...> CallOf(Result (Class::*)(Args...));
template <class T, class Result, class Class, class... Args>
Call<T, Result (Class::*)(Args...) const, Result, Args...> CallOf(Result (Class::*)(Args...) const);
template <class T, class Result, class... Args>
StaticCall<Result, Args...> CallOf(Result (*)(Args...));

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

    /// Access by name through member functions, or through functions of the class, which need no object. It goes
    /// before a field of the same name.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter = nullptr) {
        using Read = decltype(Detail::CallOf<T>(getter));
        Engine::Property property{std::string(name), ErasedMember(getter), &Read::Get};
        property.isStatic = Read::isStatic;
        if constexpr (!std::is_null_pointer_v<Setter>) {
            property.setter = ErasedMember(setter);
            property.set = &decltype(Detail::CallOf<T>(setter))::Set;
        }
        m_Type.m_Properties.insert(m_Type.m_Properties.begin(), std::move(property));
        return *this;
    }

    /// A member function, or a function of the class, which needs no object. A method may share its name with others
    /// of other parameters: a script calls the first, in the order described, whose parameters its arguments suit
    /// (`Detail::Fits`).
    template <class Function>
    TypeBuilder& Method(std::string_view name, Function function) {
        using Call = decltype(Detail::CallOf<T>(function));
        m_Type.m_Methods.push_back(
            {std::string(name), Call::Parameters(), ErasedMember(function), &Call::Invoke, Call::isStatic});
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
        static Value Get(Object* owner, const ErasedMember& member) {
            return Codec<Member>::ToValue(Of(&Detail::OwnerAs<Object>(owner), member));
        }
        static void Set(Object* owner, const ErasedMember& member, const Value& value) {
            Of(&Detail::OwnerAs<Object>(owner), member) = Codec<Member>::FromValue(value);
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
