#pragma once

#include "engine/scene/Transform.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Steers the particles of the world-space system beside it to a target, harder the further they have come. The target
/// is also the system's destination, so its "arrivalRadius" ends a particle there.
class particleHoming : public Component {
public:
    static void Describe(TypeBuilder<particleHoming>& type);

    /// Its own transform when none.
    Handle<Transform> target;
    float speed = 10;
    /// In world units a second.
    float maxSpeed = 50;
    /// The longer, the less of each turn is made.
    float homingDelay = 1;

protected:
    void LateUpdate() override;

private:
    /// `span` is the squared distance from the emitter to the target.
    Vec2 Steer(Vec2 velocity, Vec2 toTarget, float span) const;
};

} // namespace GameLogic
