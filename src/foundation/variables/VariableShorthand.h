#pragma once

#include "foundation/Framework.h"

namespace QuilloTools {

/// Reads a variable that content writes without a "kind", in the forms of docs/content/variables.md.
Ref<Object> ReadVariableShorthand(const Reader& reader);

} // namespace QuilloTools
