#pragma once

#include <functional>
#include <optional>

#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"
#include "engine/core/expression/Syntax.h"

namespace Engine {

/// An arithmetic, logical or text expression over untyped values, parsed once and evaluated as often as needed.
/// docs/content/variables.md describes the language.
class Expression {
public:
    /// The arguments of a call. Each is evaluated when it is asked for.
    class Arguments {
    public:
        Arguments(const Expression& expression, const Syntax& call) : m_Expression(expression), m_Call(call) {}

        int size() const { return static_cast<int>(m_Call.operands.size()); }
        /// Throws RangeError for an argument that the call does not have.
        Value operator[](int index) const;

    private:
        const Expression& m_Expression;
        const Syntax& m_Call;
    };

    /// Gives the call's value, or nothing to leave the call to the next handler and at last to the built-in functions.
    using FunctionHandler = std::function<std::optional<Value>(std::string_view name, const Arguments&)>;

    /// Throws FormatError.
    explicit Expression(std::string_view text) : m_Root(Syntax::Parse(text)) {}

    void AddFunctionHandler(FunctionHandler handler) { m_Handlers.push_back(std::move(handler)); }

    /// Throws an `Error` for an unknown name, an operand of the wrong type or a result out of range.
    Value Evaluate() const { return Evaluate(m_Root); }

    OrderedMap<Value> parameters;

private:
    Value Evaluate(const Syntax& node) const;
    Value LookUp(const std::string& name) const;
    Value Call(const Syntax& call) const;

    Syntax m_Root;
    std::vector<FunctionHandler> m_Handlers;
};

} // namespace Engine
