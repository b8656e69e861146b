/*
 * These actions resolve their variables when they run, not when they are set up, and hand the
 * results on: to another variable, to a script or named event, or to the platform. Each is
 * independent of the others and keeps no state between runs.
 */
#include "behaviour/actions/ScriptActions.h"

#include "behaviour/actions/Target.h"
#include "engine/core/Errors.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "foundation/variables/Script.h"
#include "foundation/variables/VariableUtils.h"
#include "runtime/events/EventManager.h"

namespace QuilloTools::Actions {
namespace {

// The sample only lends its type: an int sample and the string "7" give the result of ToInt. A
// sample of none accepts the value as it is, while an object and a plain value don't mix and
// throw.
Value ConvertLike(const Value& sample, const Value& value) {
    // Whether an object fits is for the holder to say.
    if (sample.isNone() || sample.typeName() == value.typeName() || (sample.object() && value.object()))
        return value;
    if (sample.Is<int>())
        return value.ToInt();
    if (sample.Is<float>())
        return value.ToFloat();
    if (sample.Is<bool>())
        return value.ToBool();
    if (sample.Is<std::string>())
        return value.ToString();
    throw InvalidCastError(fmt::format("A {} can't be written into a {}", value.typeName(), sample.typeName()));
}

} // namespace

void SetVariable::Describe(TypeBuilder<SetVariable>& type) {
    type.Field("variable", &SetVariable::m_Variable);
    type.Field("to", &SetVariable::m_TargetVariable);
}

bool SetVariable::IsVariableType() const {
    return m_Variable.As<Variables::Variable>() != nullptr;
}

void SetVariable::Execute() {
    const Value value = ResultOf(m_TargetVariable);
    if (value.isNone())
        return;
    const Value current = ResultOf(m_Variable);
    // When the variable yields a holder, the value goes into that holder and the variable goes on
    // pointing to it. A holder that is still empty takes the value unconverted.
    if (const Ref<IValue> holder = current.AsRef<IValue>())
        holder->setResult(ConvertLike(holder->result(), value));
    else if (!current.isNone())
        m_Variable->setResult(ConvertLike(current, value));
}

void SetFunction::Describe(TypeBuilder<SetFunction>& type) {
    type.Field("function", &SetFunction::m_Function);
    type.Field("params", &SetFunction::m_Params);
}

SetFunction::MethodType SetFunction::methodType() const {
    return m_Function.As<Variables::Script>() ? MethodType::Script : MethodType::Enum;
}

void SetFunction::Execute() {
    // The parameters are for named functions; a script is invoked without them.
    if (methodType() == MethodType::Script)
        return m_Function.As<Variables::Script>()->Invoke();

    const std::string name = ResultOf(m_Function).ToString();
    const EventArgs arguments = ResultsOf(m_Params);
    EventManager& bus = EventManager::instance();
    // A predefined name hides the bus even when its function is empty; then nothing is called.
    if (const auto predefined = bus.events.find(name); predefined == bus.events.end())
        bus.Invoke(name, arguments);
    else if (predefined->second)
        predefined->second(arguments);
}

void OpenUrl::Describe(TypeBuilder<OpenUrl>& type) {
    type.Field("url", &OpenUrl::url);
}

void OpenUrl::Execute() {
    Service<Application>().OpenAddress(VariableUtils::GetResult<std::string>(url));
}

void Comment::Describe(TypeBuilder<Comment>& type) {
    type.Field("comment", &Comment::m_Comment);
}

} // namespace QuilloTools::Actions
