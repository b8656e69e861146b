#pragma once

#include "engine/core/Value.h"
#include "engine/core/expression/Syntax.h"

namespace Engine {

/// An int or a float as it stands, or the one that a text spells. Anything else throws.
Value AsNumber(const Value& value);

/// The operators that evaluate both operands: arithmetic, joining and comparison.
Value ApplyOperator(Syntax::Kind kind, const Value& left, const Value& right);

} // namespace Engine
