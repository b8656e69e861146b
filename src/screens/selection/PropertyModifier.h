#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Makes something move with the background music, by turning its loudness into a value in every frame.
class PropertyModifier : public Component {
public:
    static void Describe(TypeBuilder<PropertyModifier>& type);

    /// From "minValue" in silence to "maxValue" at full loudness.
    virtual void SetProperty(float propertyValue) = 0;

protected:
    void Update() override;

private:
    float m_MinValue = 0;
    float m_MaxValue = 1;
    float m_Level = 0;
};

} // namespace GameLogic
