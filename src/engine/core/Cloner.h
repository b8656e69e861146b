#pragma once

#include <unordered_map>

#include "engine/core/Reader.h"

namespace Engine {

/// One deep copy. Owned objects are copied, once each; assets are shared; a handle follows its object if that is
/// part of the copy. Only registered fields are copied, so run-time state starts afresh.
class Cloner {
public:
    Ref<Object> Clone(const Ref<Object>& original);

    /// Says that `copy` stands for `original`, before either is filled.
    void Pair(const Object& original, Object& copy) { m_Copies[&original] = &copy; }
    /// The copy of `object` if it has one, otherwise the object itself.
    Object* Remap(Object* object) const;

    void CopyFields(const Type& type, void* copy, const void* original);

    template <class T>
    void Copy(T& copy, const T& original) {
        if constexpr (requires { Codec<T>::Copy(copy, original, *this); })
            Codec<T>::Copy(copy, original, *this);
        else
            copy = original;
    }

private:
    std::unordered_map<const Object*, Object*> m_Copies;
};

template <class T>
T DeepCopy(const T& original) {
    T copy{};
    Cloner().Copy(copy, original);
    return copy;
}

} // namespace Engine
