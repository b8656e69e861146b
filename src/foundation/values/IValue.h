#pragma once

#include "engine/core/Value.h"
#include "foundation/Framework.h"

namespace QuilloTools {

/// Anything with an untyped result: a holder, a variable or a record.
class IValue {
public:
    virtual ~IValue() = default;

    virtual Value result() = 0;
    virtual void setResult(const Value& value) = 0;
};

} // namespace QuilloTools
