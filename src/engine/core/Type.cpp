/*
 * Keeps one description per C++ type for the whole process and looks up types and their members by
 * name. `Slot` finds or makes the description of a class, and `Name` then enters it in a second
 * table, the only one that `Find` searches. Member lookups share one walk over a type and its
 * bases, while calls and property writes are checked here and then go through the function
 * pointers stored in the description.
 */
#include "engine/core/Type.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

struct Tables {
    // Descriptions live in the map's nodes, which a rehash does not move, so `byName`, `m_Bases`
    // and `TypeOf` can keep their addresses. Erasing an entry would leave those dangling.
    std::unordered_map<std::type_index, Type> byClass;
    std::map<std::string, const Type*, std::less<>> byName;
};

Tables& TheTables() {
    // Made on the first call, so a type may be registered during static initialisation.
    static Tables tables;
    return tables;
}

std::string Demangle(const char* mangled) {
    // The demangler allocates with malloc, hence `std::free`; it gives null on failure, and the
    // mangled name is used instead.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return text ? text.get() : mangled;
}

/// The first member that matches, in the type itself and then in its bases.
template <class Member, class Predicate>
const Member* FindMember(const Type& type, const std::vector<Member>& (Type::*members)() const, Predicate matches) {
    for (const Member& member : (type.*members)()) {
        if (matches(member))
            return &member;
    }
    // Depth first: with bases A and B, where A derives from C, the order is the type, A, C, B.
    for (const Type* base : type.bases()) {
        if (const Member* member = FindMember(*base, members, matches))
            return member;
    }
    return nullptr;
}

/// "Slider.value", or the member alone without an owner.
std::string NameOf(const Object* owner, const std::string& member) {
    return owner ? fmt::format("{}.{}", owner->type().name(), member) : member;
}

} // namespace

void Property::Set(Object* owner, const Value& value) const {
    if (!set)
        throw InvalidCastError(fmt::format("{} can't be written", NameOf(owner, name)));
    set(owner, setter, value);
}

Value Method::Invoke(Object* owner, std::span<const Value> arguments) const {
    // `CallWith` indexes the arguments without checking, so the count must be right before the
    // call.
    if (arguments.size() != arity())
        throw InvalidCastError(fmt::format("{} takes {} arguments", NameOf(owner, name), arity()));
    return invoke(owner, member, arguments);
}

bool Method::Suits(std::span<const Value> arguments) const {
    if (arguments.size() != arity())
        return false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!parameters[i](arguments[i]))
            return false;
    }
    return true;
}

bool Type::Is(const Type& other) const {
    // Everything counts as an `Object`, even where the registered bases leave it out.
    if (this == &other || &other == &TypeOf<Object>())
        return true;
    return std::ranges::any_of(m_Bases, [&](const Type* base) { return base->Is(other); });
}

Ref<Object> Type::Create() const {
    if (!m_Create)
        throw InvalidCastError(fmt::format("{} is abstract or not registered", m_Name));
    return m_Create();
}

const Field* Type::FindField(std::string_view name) const {
    return FindMember(*this, &Type::fields, [&](const Field& field) { return field.name == name; });
}

const Property* Type::FindProperty(std::string_view name) const {
    // `TypeBuilder::Property` inserts at the front, so an accessor is found before a field of the
    // same name.
    return FindMember(*this, &Type::properties, [&](const Property& property) { return property.name == name; });
}

const Method* Type::FindMethod(std::string_view name, std::size_t arity) const {
    return FindMember(*this, &Type::methods,
                      [&](const Method& method) { return method.name == name && method.arity() == arity; });
}

const Method* Type::FindMethodFor(std::string_view name, std::span<const Value> arguments) const {
    return FindMember(*this, &Type::methods,
                      [&](const Method& method) { return method.name == name && method.Suits(arguments); });
}

const Type* TypeRegistry::Find(std::string_view name) {
    const auto& byName = TheTables().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

Type& TypeRegistry::Slot(const std::type_info& info, bool (*isInstance)(const Object*)) {
    Type& type = TheTables().byClass[info];
    if (type.m_FullName.empty()) {
        type.m_FullName = Demangle(info.name());
        type.m_Name = type.m_FullName;
    }
    // A call without a test keeps the one stored earlier.
    if (isInstance)
        type.m_IsInstance = isInstance;
    return type;
}

bool TypeRegistry::Name(Type& type, std::string_view name) {
    // `emplace` leaves an existing entry alone, so repeating a name for the same type gives false
    // and `Register` does not append its members again.
    const auto [entry, isNew] = TheTables().byName.emplace(name, &type);
    if (entry->second != &type)
        throw Error(fmt::format("{} and {} are both named \"{}\"", entry->second->fullName(), type.fullName(), name));
    type.m_Name = name;
    return isNew;
}

} // namespace Engine
