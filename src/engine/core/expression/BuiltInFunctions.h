#pragma once

#include "engine/core/expression/Expression.h"

namespace Engine {

/// The functions that every expression has. Throws MissingKeyError for another name or number of arguments.
Value CallBuiltInFunction(std::string_view name, const Expression::Arguments& arguments);

} // namespace Engine
