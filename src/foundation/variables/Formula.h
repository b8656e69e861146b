#pragma once

#include "engine/core/expression/Expression.h"
#include "foundation/variables/Variables.h"

namespace QuilloTools {

/// An expression over its parameters, called a, b, c…, and over the fields of the record that it is bound to.
class Formula : public ComputedVariable {
public:
    static void Describe(TypeBuilder<Formula>& type);

    /// Binds every formula inside `variable`, which may be missing.
    static void SetFormulaData(const Ref<IVariable>& variable, const Handle<IData>& data);
    /// Of a parameter list, only the elements that are themselves formulas are bound.
    static void SetFormulaData(const Parameters& parameters, const Handle<IData>& data);

    explicit Formula(std::string expression = {}, Parameters params = {})
        : m_Expression(std::move(expression)), m_Params(std::move(params)) {}

    Value result() override { return Evaluate(); }
    /// None when the expression fails, and for a read made during its own evaluation.
    Value Evaluate();
    void BindFormulas(const Handle<IData>& data) override;

private:
    bool Parse();
    void SetParameters();
    bool Mentions(std::string_view key) const;

    std::string m_Expression;
    Parameters m_Params;
    Handle<IData> m_Data;
    std::optional<Expression> m_Parsed;
    bool m_IsEvaluating = false;
};

} // namespace QuilloTools
