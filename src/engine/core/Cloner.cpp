/*
 * Deep-copies objects through a map from each original to its copy, so that an object met twice is
 * copied once and later lookups can be redirected to the copy.
 */
#include "engine/core/Cloner.h"

#include "engine/core/Type.h"

namespace Engine {

Ref<Object> Cloner::Clone(const Ref<Object>& original) {
    if (!original || dynamic_cast<const Asset*>(original.get()))
        return original;
    if (const auto found = m_Copies.find(original.get()); found != m_Copies.end())
        return Share(found->second);

    Ref<Object> copy = original->type().Create();
    // Must come before CopyContent: a reference back to `original` from inside then finds this
    // copy instead of cloning without end.
    Pair(*original, *copy);
    copy->CopyContent(*original, *this);
    copy->OnLoaded();
    return copy;
}

Object* Cloner::Remap(Object* object) const {
    const auto found = m_Copies.find(object);
    return found == m_Copies.end() ? object : found->second;
}

void Cloner::CopyFields(const Type& type, void* copy, const void* original) {
    for (const Type* base : type.bases())
        CopyFields(*base, copy, original);
    for (const Field& field : type.fields())
        field.copy(field.AddressIn(copy), field.AddressIn(original), *this);
}

} // namespace Engine
