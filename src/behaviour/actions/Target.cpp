/*
 * Reads action parameters that may be missing, and loads the target of an action from content.
 * FloatOf and IntOf go through ResultOf, so a missing variable and one that yields none both give
 * the fallback.
 */
#include "behaviour/actions/Target.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Numbers.h"
#include "foundation/variables/Constance.h"
#include "foundation/variables/VariableUtils.h"

namespace QuilloTools::Actions {

Value ResultOf(const Ref<IVariable>& parameter) {
    return parameter ? parameter->result() : Value();
}

float FloatOf(const Ref<IVariable>& parameter, float fallback) {
    const Value value = ResultOf(parameter);
    return value.isNone() ? fallback : value.ToFloat();
}

int IntOf(const Ref<IVariable>& parameter, int fallback) {
    const Value value = ResultOf(parameter);
    if (value.isNone())
        return fallback;
    // An int is taken directly because a float cannot hold every large one: 16777217 would come
    // back as 16777216.
    return value.Is<int>() ? value.Get<int>() : TruncateToInt(value.ToFloat());
}

bool BoolOf(const Ref<IVariable>& parameter) {
    return parameter && VariableUtils::GetResult<bool>(parameter);
}

Ref<AnimationCurve> CurveOf(const Ref<IVariable>& parameter) {
    return parameter ? VariableUtils::GetResult<Ref<AnimationCurve>>(parameter) : nullptr;
}

} // namespace QuilloTools::Actions

namespace Engine {

void Codec<QuilloTools::Actions::Target>::Read(Target& target, const Reader& reader) {
    // A bare text refers to the object itself. Wrapping it as a constant lets Target::result treat
    // both forms as a variable.
    if (reader.isText())
        target.variable = QuilloTools::Constance::Of(reader.Read<Handle<Object>>());
    else
        target.variable = reader.Read<Ref<QuilloTools::IVariable>>();
}

void Codec<QuilloTools::Actions::Target>::Copy(Target& copy, const Target& original, Cloner& cloner) {
    cloner.Copy(copy.variable, original.variable);
}

} // namespace Engine
