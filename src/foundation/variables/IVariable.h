#pragma once

#include "foundation/values/IValue.h"

namespace QuilloTools {

class IData;

/// A source of a value that content configures; docs/content/variables.md has the forms.
/// Hold one as `Ref<IVariable>`, and read it with `VariableUtils::GetResult<T>`, or untyped with `result`.
class IVariable : public IValue {
public:
    /// Lets the formulas inside this variable see the record's fields.
    virtual void BindFormulas(const Handle<IData>&) {}
};

/// A variable whose result is worked out at each read. Writing to it does nothing.
class ComputedVariable : public Object, public IVariable {
public:
    void setResult(const Value&) final {}
};

} // namespace QuilloTools
