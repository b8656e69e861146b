#pragma once

#include <vector>

#include "behaviour/Action.h"
#include "foundation/variables/IVariable.h"

// The actions that reach beyond the scene: into the data, the bus and the platform.

namespace QuilloTools::Actions {

/// Copies a value into a variable, converted to the type that the variable holds. Nothing happens when either is none.
class SetVariable : public Action {
public:
    static void Describe(TypeBuilder<SetVariable>& type);

    bool IsVariableType() const;

    void Execute() override;

private:
    Ref<IVariable> m_Variable;
    Ref<IVariable> m_TargetVariable; ///< The source of the value.
};

/// Runs a script, or calls what a name stands for: the predefined action, or else the handlers on the bus.
class SetFunction : public Action {
public:
    enum class MethodType { Enum, Script };

    static void Describe(TypeBuilder<SetFunction>& type);

    MethodType methodType() const;

    void Execute() override;

private:
    /// A script, or a variable that gives the name.
    Ref<IVariable> m_Function;
    std::vector<Ref<IVariable>> m_Params;
};

class OpenUrl : public Action {
public:
    static void Describe(TypeBuilder<OpenUrl>& type);

    void Execute() override;

    Ref<IVariable> url;
};

/// A designer's note.
class Comment : public Action {
public:
    static void Describe(TypeBuilder<Comment>& type);

private:
    std::string m_Comment;
};

/// Does nothing: scenes change through the predefined actions.
class LoadScene : public Action {};

} // namespace QuilloTools::Actions
