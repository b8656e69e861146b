#pragma once

#include <optional>
#include <vector>

#include "engine/core/List.h"
#include "foundation/utils/ReflectionUtils.h"
#include "foundation/variables/IVariable.h"

namespace QuilloTools {

/// A list as it is authored or written: each element a holder or a record.
using HolderList = List<Ref<IValue>>;

/// Typed reading and writing of variables. A missing variable throws NullReferenceError.
namespace VariableUtils {

/// The result as a `T`. A result that had to be converted is written back, which fails on a literal of another type:
/// an int literal can't be read as a float, though a computed int can.
///
///   int, float                 none is 0; anything else goes through its text, and an int is cut toward zero
///   bool, Vec3, Color…         none is zero; anything else throws
///   std::string                none is ""; anything else throws. `std::optional<std::string>` tells none from ""
///   Ref<X>, Handle<X>          none stays none; anything but an `X` throws
///   Ref<List<E>>               the list that the variable holds from then on, so editing it edits the variable;
///                              none becomes an empty list, and a list of anything but `E` gives none
///   std::vector<E>             a copy of that list
template <class T>
T GetResult(const Ref<IVariable>& data);

/// The same for a type known only at run time, as that of `sample`. None stays none, except for a list, and a number
/// is given whatever type was asked for.
Value GetResult(const Ref<IVariable>& data, const Value& sample);

/// A list is stored as a new list of holders.
void SetResult(const Ref<IVariable>& data, const Value& value);

template <class T>
void SetResult(const Ref<IVariable>& data, const std::vector<T>& values) {
    SetResult(data, Make<List<T>>(values));
}

/// A holder made for exactly the value's type; none for none and for the types that have no holder of their own.
Ref<IValue> CreateIValue(const Value& result);
/// An empty one.
Ref<IValue> CreateIValue(const std::type_info& type);

/// Writes a registered member of the variable object itself, if it has one of that name.
void Set(const Ref<IVariable>& variable, std::string_view name, const Value& value);

namespace Detail {

/// The number that the value's text spells: an int if `wanted` is int, otherwise a float. Throws FormatError.
Value ToNumber(const Value& value, const std::type_info& wanted);

/// The value if it is a `T` as it stands. For the types that can be none, so is none.
template <class T>
std::optional<T> Exactly(const Value& value) {
    if constexpr (std::same_as<T, Value>) {
        return value;
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        if (value.isNone() || value.Is<std::string>())
            return std::optional<T>(std::in_place, value.isNone() ? T() : T(value.Get<std::string>()));
    } else if constexpr (requires(T pointer) { pointer.get(); }) {
        if (value.isNone() || dynamic_cast<decltype(T().get())>(value.object()))
            return Codec<T>::FromValue(value);
    } else if (value.Is<T>()) {
        return value.Get<T>();
    } else if (std::same_as<T, std::string> && value.isNone()) {
        return T{};
    }
    return std::nullopt;
}

template <class Element>
Ref<List<Element>> GetList(IVariable& data) {
    const Value result = data.result();
    if (const Ref<List<Element>> list = result.AsRef<List<Element>>())
        return list;
    const Ref<HolderList> holders = result.isNone() ? Make<HolderList>() : result.AsRef<HolderList>();
    if (!holders)
        return nullptr;

    const Ref<List<Element>> list = Make<List<Element>>();
    for (const Ref<IValue>& holder : holders->items) {
        const std::optional<Element> element = Exactly<Element>(holder->result());
        if (!element)
            return nullptr;
        list->items.push_back(*element);
    }
    data.setResult(list);
    return list;
}

template <class T>
T GetSingle(IVariable& data) {
    const Value result = data.result();
    if (const std::optional<T> exact = Exactly<T>(result))
        return *exact;

    Value converted;
    if (!result.isNone())
        converted = ToNumber(result, typeid(T));
    else if constexpr (std::is_trivially_copyable_v<T>)
        converted = T{};
    const std::optional<T> exact = Exactly<T>(converted);
    if (!exact)
        result.ThrowCannotBe(typeid(T));
    data.setResult(converted);
    return *exact;
}

} // namespace Detail

template <class T>
T GetResult(const Ref<IVariable>& data) {
    if constexpr (ReflectionUtils::IsArray<T>) {
        using Element = ReflectionUtils::GetElementType<T>;
        const Ref<List<Element>> list = Detail::GetList<Element>(*data);
        if constexpr (std::same_as<T, std::vector<Element>>)
            return list ? list->items : T();
        else
            return list;
    } else {
        return Detail::GetSingle<T>(*data);
    }
}

} // namespace VariableUtils
} // namespace QuilloTools
