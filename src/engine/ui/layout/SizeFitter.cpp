/*
 * Sets its own rectangle to its preferred size on the chosen axes.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/core/TypeBuilder.h"

namespace Engine {

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type) {
    type.Field("horizontal", &SizeFitter::m_Horizontal);
    type.Field("vertical", &SizeFitter::m_Vertical);
}

void SizeFitter::SetAxes(bool horizontal, bool vertical) {
    m_Horizontal = horizontal;
    m_Vertical = vertical;
}

void SizeFitter::ApplyLayout(Axis axis) {
    // An axis that is off keeps its length. The height is asked for after all widths are settled,
    // so wrapped text is measured correctly.
    if (axis == AXIS_X ? m_Horizontal : m_Vertical)
        SetLength(rectTransform(), axis, PreferredSizeOf(rectTransform(), axis));
}

} // namespace Engine
