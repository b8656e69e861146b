#pragma once

#include <optional>

#include "engine/animation/SkeletonPlayer.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

/// Plays a skeleton in the scene. Disabling it freezes the pose; the `SkeletonRenderer` beside it goes on showing it.
class SkeletonAnimation : public Component, public SkeletonPlayer {
public:
    static void Describe(TypeBuilder<SkeletonAnimation>& type);

protected:
    void Animate(AnimationPass pass) override;
};

/// Draws the `SkeletonAnimation` of its object.
class SkeletonRenderer : public Renderer {
public:
    void Draw(DrawList& list) override;
};

/// Keeps its object on a bone of a skeleton in the scene.
class BoneFollower : public Component {
public:
    static void Describe(TypeBuilder<BoneFollower>& type);

    const Handle<SkeletonAnimation>& skeletonAnimation() const { return m_Skeleton; }
    /// An unknown bone is logged once, and not followed.
    void Follow(Handle<SkeletonAnimation> skeleton, std::string boneName);

protected:
    void Animate(AnimationPass pass) override;

private:
    Handle<SkeletonAnimation> m_Skeleton;
    std::string m_BoneName;
    bool m_FollowRotation = true;

    std::optional<int> m_Bone;
};

} // namespace Engine
