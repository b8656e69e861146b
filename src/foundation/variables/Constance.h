#pragma once

#include "foundation/variables/IVariable.h"

namespace QuilloTools {

/// A literal: the only kind of variable that holds data of its own, and the only one that is saved.
class Constance : public Object, public IVariable {
public:
    static void Describe(TypeBuilder<Constance>& type);

    /// A literal that keeps the value's type, or one open to any type when no holder is made for that one.
    static Ref<Constance> Of(const Value& value);

    /// Without a holder it reads none and ignores writes.
    explicit Constance(Ref<IValue> holder = nullptr) : m_Value(std::move(holder)) {}

    Value result() override;
    void setResult(const Value& value) override;

    /// Decides which values the literal takes.
    const Ref<IValue>& holder() const { return m_Value; }

private:
    Ref<IValue> m_Value;
};

namespace Variables {
using QuilloTools::Constance;
}

} // namespace QuilloTools
