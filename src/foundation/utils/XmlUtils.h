#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "foundation/Framework.h"

/// An object's kind and registered fields as XML, one nested "item" element to a value.
namespace QuilloTools::XmlUtils {

/// Throws InvalidCastError when the object is not of that type.
std::string Serialize(const Type& type, const Object& object);

/// Any error gives none.
Ref<Object> Deserialize(const Type& type, std::string_view xml);
/// Throws ContentError.
Ref<Object> Deserialize(const Type& type, std::istream& stream);

} // namespace QuilloTools::XmlUtils
