#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Tells others when its object is shown or hidden. They put one on it with `GameUtils::GetOrAddComponent`.
class EnableDisableHooker : public Component {
public:
    Signal<GameObject&> onEnable;
    Signal<GameObject&> onDisable;

protected:
    void OnEnabled() override { onEnable.Raise(gameObject()); }
    void OnDisabled() override { onDisable.Raise(gameObject()); }
};

} // namespace GameLogic
