/*
 * A clock advanced by each frame's time picks the gradient's colour, which is written to the
 * variable.
 */
#include "screens/graphics/DynamicColor.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "foundation/variables/VariableUtils.h"

namespace GameLogic {

void DynamicColor::Describe(TypeBuilder<DynamicColor>& type) {
    type.Field("source", &DynamicColor::m_Source);
    type.Field("timeLength", &DynamicColor::m_TimeLength);
    type.Field("gradient", &DynamicColor::m_Gradient);
}

void DynamicColor::Update() {
    if (!m_Source || !m_Gradient || m_TimeLength <= 0)
        return;
    m_PassTime += Time::deltaTime();
    VariableUtils::SetResult(m_Source, m_Gradient->Evaluate(m_PassTime / m_TimeLength));
    // Subtracting keeps the overshoot: with a length of 1, a clock at 1.02 goes on from 0.02.
    if (m_PassTime >= m_TimeLength)
        m_PassTime -= m_TimeLength;
}

} // namespace GameLogic
