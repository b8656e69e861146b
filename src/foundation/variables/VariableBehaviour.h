#pragma once

#include "engine/scene/Component.h"
#include "foundation/variables/IVariable.h"

namespace QuilloTools {

/// A variable that lives on a scene object, so that several actions can share it.
class VariableBehaviour : public Component, public IVariable {
public:
    static void Describe(TypeBuilder<VariableBehaviour>& type);

    Value result() override { return variable->result(); }
    void setResult(const Value& value) override { variable->setResult(value); }

    Ref<IVariable> variable;
};

/// Stands for a VariableBehaviour where a variable is wanted, without owning the component.
class VariableLink : public Object, public IVariable {
public:
    static void Describe(TypeBuilder<VariableLink>& type);

    explicit VariableLink(Handle<VariableBehaviour> target = nullptr) : m_Target(std::move(target)) {}

    const Handle<VariableBehaviour>& target() const { return m_Target; }
    Value result() override { return m_Target->result(); }
    void setResult(const Value& value) override { m_Target->setResult(value); }

private:
    Handle<VariableBehaviour> m_Target;
};

} // namespace QuilloTools
