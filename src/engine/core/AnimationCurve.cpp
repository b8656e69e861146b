/*
 * Describes how a curve is read from content, in full or in its short forms.
 */
#include "engine/core/AnimationCurve.h"

#include "engine/core/KeysCodec.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::m_Keys);
    type.Shorthand([](const Reader& reader) -> Ref<Object> {
        // The ease sits on the first key, and so shapes the way to the second.
        if (reader.isText())
            return Make<AnimationCurve>(Keys<float>{{0, 0, reader.Read<Ease>()}, {1, 1}});
        return Make<AnimationCurve>(reader.Read<Keys<float>>());
    });
}

} // namespace Engine
