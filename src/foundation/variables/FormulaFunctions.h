#pragma once

#include "engine/core/expression/Expression.h"
#include "foundation/Framework.h"

namespace QuilloTools {

/// Gives an expression the functions over lists and records, and `Random`.
void AddFormulaFunctions(Expression& expression);

} // namespace QuilloTools
