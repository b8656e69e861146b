#pragma once

#include "engine/core/CodecFwd.h"
#include "foundation/variables/IVariable.h"

namespace Engine {
class AnimationCurve;
}

namespace QuilloTools::Actions {

/// A variable that gives the object which an action works on. In content a bare text is a reference to that object.
struct Target {
    /// None when content gave nothing.
    Value result() const { return variable ? variable->result() : Value(); }

    Ref<IVariable> variable;
};

// These read a parameter that content may leave out.

Value ResultOf(const Ref<IVariable>& parameter);
/// Takes an int as readily as a float.
float FloatOf(const Ref<IVariable>& parameter, float fallback = 0);
int IntOf(const Ref<IVariable>& parameter, int fallback = 0);
bool BoolOf(const Ref<IVariable>& parameter);
Ref<AnimationCurve> CurveOf(const Ref<IVariable>& parameter);

} // namespace QuilloTools::Actions

namespace Engine {

template <>
struct Codec<QuilloTools::Actions::Target> {
    using Target = QuilloTools::Actions::Target;

    static void Read(Target& target, const Reader& reader);
    static void Copy(Target& copy, const Target& original, Cloner& cloner);
};

} // namespace Engine
