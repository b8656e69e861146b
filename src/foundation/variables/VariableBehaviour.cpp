/*
 * Registers the stored variables as fields, and the component's result as a property too, so that
 * a script step can read and write it by name.
 */
#include "foundation/variables/VariableBehaviour.h"

#include "engine/core/TypeBuilder.h"

namespace QuilloTools {

void VariableBehaviour::Describe(TypeBuilder<VariableBehaviour>& type) {
    type.Field("variable", &VariableBehaviour::variable);
    type.Property("result", &VariableBehaviour::result, &VariableBehaviour::setResult);
}

void VariableLink::Describe(TypeBuilder<VariableLink>& type) {
    type.Field("target", &VariableLink::m_Target);
}

} // namespace QuilloTools
