/*
 * Hands a collection's shaders to the FrameComposer, which queues them until TakeShadersToWarmUp
 * empties the queue; WarmUp itself compiles nothing.
 */
#include "engine/graphics/Shader.h"

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/FrameComposer.h"

namespace Engine {

void ShaderVariantCollection::Describe(TypeBuilder<ShaderVariantCollection>& type) {
    type.Field("shaders", &ShaderVariantCollection::m_Shaders);
}

void ShaderVariantCollection::WarmUp() const {
    for (const Ref<Shader>& shader : m_Shaders)
        Service<FrameComposer>().WarmUp(shader);
}

} // namespace Engine
