/*
 * Evaluates a text expression, which is parsed at the first read and then kept. Before each run
 * the current parameters and the record fields that the text mentions are written into the parsed
 * expression by name. Binding only stores the record's handle and passes it on to nested formulas.
 */
#include "foundation/variables/Formula.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/data/IData.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/variables/FormulaFunctions.h"

namespace QuilloTools {
namespace {

/// Holds a flag up until the end of the scope, however that is left.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_Flag(flag) { m_Flag = true; }
    ~RaisedFlag() { m_Flag = false; }

private:
    bool& m_Flag;
};

} // namespace

void Formula::Describe(TypeBuilder<Formula>& type) {
    type.Field("expression", &Formula::m_Expression);
    type.Field("params", &Formula::m_Params);
}

void Formula::SetFormulaData(const Ref<IVariable>& variable, const Handle<IData>& data) {
    if (variable)
        variable->BindFormulas(data);
}

void Formula::SetFormulaData(const Parameters& parameters, const Handle<IData>& data) {
    // As gives null for another kind of variable, and the overload above skips null.
    for (const Ref<IVariable>& parameter : parameters)
        SetFormulaData(parameter.As<Formula>(), data);
}

void Formula::BindFormulas(const Handle<IData>& data) {
    m_Data = data;
    SetFormulaData(m_Params, data);
}

Value Formula::Evaluate() {
    if (m_Expression.empty() || m_IsEvaluating || !Parse())
        return {};
    // Raised before the parameters are read, because a field may lead back to this formula; that
    // inner read then gives none instead of recursing without end.
    const RaisedFlag evaluating(m_IsEvaluating);
    SetParameters();
    try {
        return m_Parsed->Evaluate();
    } catch (const Error&) {
        return {};
    }
}

bool Formula::Parse() {
    if (m_Parsed)
        return true;
    try {
        m_Parsed.emplace(m_Expression);
    } catch (const FormatError&) {
        return false;
    }
    AddFormulaFunctions(*m_Parsed);
    return true;
}

void Formula::SetParameters() {
    char name = 'a';
    // Parameters 3 and 4 become a = 3 and b = 4. Fields are written afterwards, so a field called
    // "a" would replace the first.
    for (const Value& value : ResultsOf(m_Params))
        m_Parsed->parameters[std::string(1, name++)] = value;

    // By index, because reading a field may add another.
    for (std::size_t i = 0; m_Data && i < m_Data->fields().size(); ++i) {
        // Fields that aren't mentioned are never read, which spares evaluating the formulas they
        // may hold.
        if (!Mentions(m_Data->fields().entry(i).first))
            continue;
        const auto [key, variable] = m_Data->fields().entry(i);
        m_Parsed->parameters[key] = variable->result();
    }
}

bool Formula::Mentions(std::string_view key) const {
    const std::size_t position = m_Expression.find(key);
    if (position == std::string::npos)
        return false;
    // When the key ends the text, this index equals the length, for which std::string gives a null
    // character.
    const char next = m_Expression[position + key.size()];
    return !StringUtils::IsUpper(next) && !StringUtils::IsLower(next);
}

} // namespace QuilloTools
