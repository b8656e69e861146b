#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"
#include "foundation/Framework.h"

namespace QuilloTools::ReflectionUtils {

template <class T>
struct ArrayTraits {};

template <class T>
struct ArrayTraits<std::vector<T>> {
    using Element = T;
};

template <class T>
struct ArrayTraits<Ref<List<T>>> : ArrayTraits<std::vector<T>> {};

template <class T>
using GetElementType = typename ArrayTraits<T>::Element;

/// Vectors and shared lists; text is no collection.
template <class T>
concept IsArray = requires {
    typename GetElementType<T>;
};

/// The member's name in a signature such as "Void Play(String)". Throws FormatError when there is no blank.
std::string NickNameToReflectName(std::string_view text);

} // namespace QuilloTools::ReflectionUtils
