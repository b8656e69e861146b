/*
 * Advances a skeleton in the Skeletons pass, draws it on request, and moves follower objects onto
 * its bones in the Followers pass. The renderer and the followers keep no pose of their own: both
 * ask the animation component for its skeleton, which is made on first use.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/Directions.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type) {
    DescribePlayer(type);
}

void SkeletonAnimation::Animate(AnimationPass pass) {
    if (pass == AnimationPass::Skeletons)
        AdvanceSkeleton();
}

void SkeletonRenderer::Draw(DrawList& list) {
    const auto animation = gameObject().GetComponent<SkeletonAnimation>();
    // The data is checked first, because skeleton() throws when there is none.
    if (animation && animation->skeletonData())
        animation->skeleton().Draw(list, transform().localToWorld(), paint());
}

void BoneFollower::Describe(TypeBuilder<BoneFollower>& type) {
    type.Field("skeleton", &BoneFollower::m_Skeleton);
    type.Field("boneName", &BoneFollower::m_BoneName);
    type.Field("followRotation", &BoneFollower::m_FollowRotation);
}

void BoneFollower::Follow(Handle<SkeletonAnimation> skeleton, std::string boneName) {
    m_Skeleton = std::move(skeleton);
    m_BoneName = std::move(boneName);
    // Forgets the cached index, so that the next Followers pass looks the new name up in the new
    // skeleton.
    m_Bone.reset();
}

void BoneFollower::Animate(AnimationPass pass) {
    if (pass != AnimationPass::Followers || !m_Skeleton)
        return;
    Skeleton& skeleton = m_Skeleton->skeleton();
    // An empty m_Bone means not looked up yet, and NONE means looked up and missing. Keeping the
    // NONE is what stops the error from being logged every pass.
    if (!m_Bone) {
        m_Bone = skeleton.data().FindBone(m_BoneName);
        if (m_Bone == SkeletonData::NONE)
            Log::Error("{}: the skeleton {} has no bone \"{}\"", gameObject().path(), skeleton.data().name(),
                       m_BoneName);
    }
    if (m_Bone == SkeletonData::NONE)
        return;

    const Affine toWorld = m_Skeleton->transform().localToWorld() * skeleton.BoneToSkeleton(*m_Bone);
    // Only x and y come from the bone; the object keeps its own z.
    transform().setPosition(Vec3(toWorld.origin, transform().position().z));
    if (m_FollowRotation)
        transform().setRotation(DegreesOf(toWorld.xAxis));
}

} // namespace Engine
