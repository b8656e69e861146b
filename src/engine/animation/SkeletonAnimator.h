#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Animator;
class Skeleton;
class SkeletonPlayer;

/// Lets the `Animator` of its object drive the skeleton there, in the scene or in the UI: each layer's state shows the
/// animation of the same name on the track of the same number. A state without a length takes that animation's.
class SkeletonAnimator : public Component {
public:
    /// Finds the two components, unless that is done and `overwrite` is false.
    void Initialize(bool overwrite = false);
    /// None before it is initialised.
    const Handle<Animator>& animator() const { return m_Animator; }

protected:
    void OnCreated() override { Initialize(); }
    void Animate(AnimationPass pass) override;

private:
    void ShowLayer(Skeleton& skeleton, int layer) const;

    Handle<Animator> m_Animator;
    Handle<SkeletonPlayer> m_Player;
};

} // namespace Engine
