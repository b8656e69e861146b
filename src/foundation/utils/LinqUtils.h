#pragma once

#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/core/Codec.h"
#include "foundation/Framework.h"

/// Eager queries over any range. Those that filter skip null elements: empty references and dead handles.
namespace QuilloTools::LinqUtils {

template <class List>
using ElementOf = std::ranges::range_value_t<List>;
template <class List, class Selector>
using SelectionOf = std::decay_t<std::invoke_result_t<Selector&, const ElementOf<List>&>>;

template <class T>
bool IsNull(const T& element) {
    if constexpr (requires { element.operator->(); } || std::is_pointer_v<T>)
        return !element;
    else
        return false;
}

/// Over an indexed list, elements that the action appends are visited too.
template <class List, class Action>
void For(const List& list, Action action) {
    if constexpr (std::ranges::random_access_range<const List>) {
        for (std::ptrdiff_t i = 0; i < std::ranges::ssize(list); ++i) {
            // A copy, because appending may move the list's storage.
            ElementOf<List> element = std::ranges::begin(list)[i];
            action(element);
        }
    } else {
        for (const auto& element : list)
            action(element);
    }
}

template <class List, class Predicate>
std::vector<ElementOf<List>> Where(const List& list, Predicate predicate) {
    std::vector<ElementOf<List>> result;
    for (const auto& element : list) {
        if (!IsNull(element) && std::invoke(predicate, element))
            result.push_back(element);
    }
    return result;
}

template <class List, class Selector>
std::vector<SelectionOf<List, Selector>> Select(const List& list, Selector selector) {
    std::vector<SelectionOf<List, Selector>> result;
    for (const auto& element : list)
        result.push_back(std::invoke(selector, element));
    return result;
}

template <class List>
std::vector<ElementOf<List>> ToList(const List& list) {
    return Select(list, std::identity{});
}

template <class List>
std::vector<ElementOf<List>> ToArray(const List& list) {
    return ToList(list);
}

/// -1 when nothing matches.
template <class List, class Predicate>
int FindIndex(const List& list, Predicate predicate) {
    int index = 0;
    for (const auto& element : list) {
        if (!IsNull(element) && std::invoke(predicate, element))
            return index;
        ++index;
    }
    return -1;
}

/// The first match, or the default value.
template <class List, class Predicate>
ElementOf<List> Find(const List& list, Predicate predicate) {
    const int index = FindIndex(list, predicate);
    return index < 0 ? ElementOf<List>{} : *std::ranges::next(std::ranges::begin(list), index);
}

template <class List, class Predicate>
bool Exists(const List& list, Predicate predicate) {
    return FindIndex(list, predicate) >= 0;
}

/// -1 when absent. Meeting a null element throws NullReferenceError.
template <class List>
int IndexOf(const List& list, const ElementOf<List>& value) {
    int index = 0;
    for (const auto& element : list) {
        if (IsNull(element))
            throw NullReferenceError("The list that is searched holds a null element");
        if (element == value)
            return index;
        ++index;
    }
    return -1;
}

template <class List>
bool Contains(const List& list, const ElementOf<List>& value) {
    return IndexOf(list, value) >= 0;
}

template <class List, class Predicate>
int Count(const List& list, Predicate predicate) {
    int count = 0;
    for (const auto& element : list)
        count += !IsNull(element) && std::invoke(predicate, element);
    return count;
}

/// Throws RangeError for an index outside the list.
template <class List>
ElementOf<List> ElementAt(const List& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ranges::ssize(list))
        throw RangeError("The index lies outside the list");
    return std::ranges::begin(list)[index];
}

template <class List>
ElementOf<List> First(const List& list) {
    return ElementAt(list, 0);
}

template <class List>
ElementOf<List> Last(const List& list) {
    return ElementAt(list, std::ranges::ssize(list) - 1);
}

/// The last match, or the default value. Several matches are no error.
template <class List, class Predicate>
ElementOf<List> Single(const List& list, Predicate predicate) {
    ElementOf<List> result{};
    for (const auto& element : list) {
        if (std::invoke(predicate, element))
            result = element;
    }
    return result;
}

/// Combines the selected values in order, starting from 0.
template <class List, class Selector, class Combine>
SelectionOf<List, Selector> Fold(const List& list, Selector selector, Combine combine) {
    SelectionOf<List, Selector> result{};
    for (const auto& element : list)
        result = combine(result, std::invoke(selector, element));
    return result;
}

template <class List, class Selector>
auto Sum(const List& list, Selector selector) {
    return Fold(list, selector, std::plus{});
}

/// Never below 0.
template <class List, class Selector>
auto Max(const List& list, Selector selector) {
    return Fold(list, selector, [](const auto& most, const auto& value) { return value > most ? value : most; });
}

/// Never above 0.
template <class List, class Selector>
auto Min(const List& list, Selector selector) {
    return Fold(list, selector, [](const auto& least, const auto& value) { return value < least ? value : least; });
}

/// Converts every element as a `Value` would be: text to number, number to number, a reference to itself.
template <class T, class List>
std::vector<T> Cast(const List& list) {
    return Select(list, [](const Value& element) {
        if (element.isNone() && std::is_arithmetic_v<T>)
            element.ThrowCannotBe(typeid(T));
        return Codec<T>::FromValue(element);
    });
}

/// The elements that are not none. One that is no `T` throws InvalidCastError.
template <class T, class List>
std::vector<T> OfType(const List& list) {
    const auto present = Where(list, [](const Value& element) { return !element.isNone(); });
    if constexpr (requires(T pointer) { pointer.get(); })
        return Cast<T>(present);
    else
        return Select(present, [](const Value& element) { return element.Get<T>(); });
}

template <class List>
std::vector<ElementOf<List>> Reverse(const List& list) {
    const auto kept = Where(list, [](const auto&) { return true; });
    return {kept.rbegin(), kept.rend()};
}

} // namespace QuilloTools::LinqUtils
