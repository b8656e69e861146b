/*
 * Exposes a graphic's stored colour and pointer flag by name, with the colour's alpha as a
 * separate property.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::m_Color);
    type.Field("raycastTarget", &Graphic::m_RaycastTarget);
    type.Property("alpha", &Graphic::alpha, &Graphic::setAlpha);
}

} // namespace Engine
