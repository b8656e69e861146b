/*
 * Evaluates a parsed expression by walking its tree recursively. Names come from the parameters,
 * and calls are offered to the handlers in the order they were added, then to the built-in
 * functions. Branches and arguments that are not needed are not evaluated, so they can't fail.
 */
#include "engine/core/expression/Expression.h"

#include "engine/core/Numbers.h"
#include "engine/core/expression/BuiltInFunctions.h"
#include "engine/core/expression/Operators.h"

namespace Engine {

Value Expression::Arguments::operator[](int index) const {
    if (index < 0 || index >= size())
        throw RangeError("\"" + m_Call.text + "\" needs more arguments");
    // Nothing is kept, so asking twice evaluates the operand twice.
    return m_Expression.Evaluate(m_Call.operands[index]);
}

Value Expression::Evaluate(const Syntax& node) const {
    using Kind = Syntax::Kind;
    const auto operand = [&](int index) { return Evaluate(node.operands[index]); };
    // Get does not convert, so a condition must be a bool: the int 1 throws InvalidCastError.
    const auto holds = [&](int index) -> bool { return operand(index).Get<bool>(); };
    switch (node.kind) {
        case Kind::Int:
            return ParseInt(node.text);
        case Kind::Float:
            return ParseFloat(node.text);
        case Kind::Text:
            return node.text;
        case Kind::Name:
            return LookUp(node.text);
        case Kind::Call:
            return Call(node);
        case Kind::Negate:
            return ApplyOperator(Kind::Subtract, 0, operand(0));
        case Kind::Not:
            return !holds(0);
        case Kind::And:
            return holds(0) && holds(1);
        case Kind::Or:
            return holds(0) || holds(1);
        case Kind::Conditional:
            return operand(holds(0) ? 1 : 2);
        default: {
            // Kept in a variable so that the left operand is evaluated first; two arguments of one
            // call have no fixed order.
            const Value left = operand(0);
            return ApplyOperator(node.kind, left, operand(1));
        }
    }
}

Value Expression::LookUp(const std::string& name) const {
    // The three fixed words are settled before the parameters, so a parameter by one of these
    // names is never found.
    if (name == "true" || name == "false")
        return name == "true";
    return name == "null" ? Value() : parameters.At(name);
}

Value Expression::Call(const Syntax& call) const {
    const Arguments arguments(*this, call);
    for (const FunctionHandler& handler : m_Handlers) {
        // A handler that returns a none `Value` has answered and ends the search; only an empty
        // optional passes the call on.
        if (const std::optional<Value> value = handler(call.text, arguments))
            return *value;
    }
    return CallBuiltInFunction(call.text, arguments);
}

} // namespace Engine
