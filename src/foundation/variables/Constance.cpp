/*
 * Forwards reads and writes to a single holder, which decides the accepted types.
 */
#include "foundation/variables/Constance.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/values/Values.h"
#include "foundation/variables/VariableUtils.h"

namespace QuilloTools {

void Constance::Describe(TypeBuilder<Constance>& type) {
    type.Field("value", &Constance::m_Value);
}

Ref<Constance> Constance::Of(const Value& value) {
    const Ref<IValue> holder = VariableUtils::CreateIValue(value);
    return Make<Constance>(holder ? holder : Hold<Values::Ref>(value));
}

Value Constance::result() {
    return m_Value ? m_Value->result() : Value();
}

void Constance::setResult(const Value& value) {
    // If the holder refuses the type, its InvalidCastError passes through to the caller, and the
    // literal keeps both holder and value.
    if (m_Value)
        m_Value->setResult(value);
}

} // namespace QuilloTools
