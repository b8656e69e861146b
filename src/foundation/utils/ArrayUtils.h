#pragma once

#include <algorithm>
#include <concepts>
#include <stack>
#include <vector>

#include "foundation/utils/LinqUtils.h"

/// Edits that give a new array and leave the one they are given alone. Pass a pointer to replace it instead.
namespace QuilloTools::ArrayUtils {

using LinqUtils::Contains;
using LinqUtils::IndexOf;

template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> array, const std::type_identity_t<T>& value) {
    array.push_back(value);
    return array;
}

template <class T>
void Add(std::vector<T>* array, const std::type_identity_t<T>& value) {
    array->push_back(value);
}

/// The index may be the array's length.
template <class T>
[[nodiscard]] std::vector<T> Insert(std::vector<T> array, int index, const std::type_identity_t<T>& value) {
    if (index < 0 || index > std::ssize(array))
        throw RangeError("The index lies outside the array");
    array.insert(array.begin() + index, value);
    return array;
}

template <class T>
void Remove(std::vector<T>* array, int index) {
    if (index < 0 || index >= std::ssize(*array))
        throw RangeError("The index lies outside the array");
    array->erase(array->begin() + index);
}

/// Removes the first occurrence, if there is one.
template <class T>
requires(!std::integral<T>) void Remove(std::vector<T>* array, const std::type_identity_t<T>& value) {
    if (const auto found = std::ranges::find(*array, value); found != array->end())
        array->erase(found);
}

template <class T, class IndexOrValue>
[[nodiscard]] std::vector<T> Remove(std::vector<T> array, const IndexOrValue& which) {
    Remove(&array, which);
    return array;
}

/// Removes every match from the stack; the others keep their order.
template <class T, class Container, class Predicate>
void Remove(std::stack<T, Container>& stack, Predicate predicate) {
    std::stack<T> kept;
    for (; !stack.empty(); stack.pop()) {
        if (!predicate(stack.top()))
            kept.push(stack.top());
    }
    for (; !kept.empty(); kept.pop())
        stack.push(kept.top());
}

template <class T>
bool CanMoveBack(const std::vector<T>& array, const std::type_identity_t<T>& value) {
    const auto found = std::ranges::find(array, value);
    return found != array.end() && found != array.begin();
}

template <class T>
bool CanMoveForw(const std::vector<T>& array, const std::type_identity_t<T>& value) {
    return array.end() - std::ranges::find(array, value) > 1;
}

/// Swaps the value with its neighbour before it, in place.
template <class T>
void MoveBack(std::vector<T>& array, const std::type_identity_t<T>& value) {
    if (const auto found = std::ranges::find(array, value); CanMoveBack(array, value))
        std::iter_swap(found, found - 1);
}

/// Swaps the value with its neighbour after it, in place.
template <class T>
void MoveForw(std::vector<T>& array, const std::type_identity_t<T>& value) {
    if (const auto found = std::ranges::find(array, value); CanMoveForw(array, value))
        std::iter_swap(found, found + 1);
}

} // namespace QuilloTools::ArrayUtils
