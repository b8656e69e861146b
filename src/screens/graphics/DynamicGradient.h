#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "screens/graphics/GradientFog.h"

namespace GameLogic {

/// Blends the fog on its own object from one key gradient to the next, round and round. The fog keeps the times of
/// its keys; only their colours change.
class DynamicGradient : public Component {
public:
    static void Describe(TypeBuilder<DynamicGradient>& type);

protected:
    void OnStarted() override;
    void Update() override;

private:
    std::vector<Ref<Gradient>> m_KeyGradient;
    /// Seconds from one key gradient to the next.
    float m_TimeStep = 1;
    /// Shapes each step; a straight line when there is none.
    Ref<AnimationCurve> m_TimeStepCurve;

    Gradient m_Origin;
    float m_PassTime = 0;
    Handle<GradientFog> m_Target;
};

} // namespace GameLogic
