#pragma once

#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"
#include "foundation/variables/IVariable.h"

namespace GameLogic {

/// Writes a colour into a variable each frame, going through a gradient once in `timeLength` seconds.
class DynamicColor : public Component {
public:
    static void Describe(TypeBuilder<DynamicColor>& type);

protected:
    void Update() override;

private:
    Ref<IVariable> m_Source;
    float m_TimeLength = 1;
    Ref<Gradient> m_Gradient;
    float m_PassTime = 0;
};

} // namespace GameLogic
