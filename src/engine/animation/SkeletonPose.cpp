/*
 * Works out a skeleton's pose and draws it. ComputePose starts from the set-up pose, lays the
 * front entry of each track over it and, while a fade lasts, blends the result with m_OldPose.
 * Queries, drawing and the start of a fade all compute the pose anew first. Poses are relative to
 * the parent bone, and the matrices are multiplied up from them afterwards.
 */
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/core/Errors.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

// Freezes the pose as it shows now, a fade still under way included, so that a fade begun during
// another makes no jump. The pose must be computed before the fade times are overwritten, and
// before the tracks change to the new animation.
void Skeleton::StartFade(float seconds) {
    ComputePose();
    m_OldPose = m_Pose;
    m_FadeTime = 0;
    m_FadeDuration = seconds;
}

void Skeleton::ComputePose() {
    // With no tracks left, the last stored pose stays instead of giving way to the set-up pose.
    if (!hasTracks() && !m_OldPose.bones.empty()) {
        m_Pose = m_OldPose;
        return;
    }
    m_Pose.bones.clear();
    m_Pose.slots.clear();
    for (const BoneData& bone : m_Data->bones())
        m_Pose.bones.push_back(bone.setup);
    for (const SlotData& slot : m_Data->slots())
        m_Pose.slots.push_back({slot.color, slot.picture.get()});

    // Later tracks win: each overwrites the channels that it has keys for and leaves the others as
    // they are.
    for (const Track& track : m_Tracks) {
        if (!track.empty())
            ApplyEntry(*track.front());
    }
    // The strict comparison also keeps a fade of 0 s from dividing by zero. At 0.1 s of a 0.4 s
    // fade the progress is 0.25.
    if (m_FadeTime < m_FadeDuration)
        BlendFromOldPose(m_FadeTime / m_FadeDuration);
}

void Skeleton::ApplyEntry(const TrackEntry& entry) {
    const SkeletonClip& animation = entry.animation();
    const float time = entry.animationTime();
    for (const SkeletonClip::BoneKeys& keys : animation.bones) {
        // Keys build on the set-up pose, not on what an earlier track wrote. A set-up rotation of
        // 30 and a key of 15 give 45, whatever came before.
        const BonePose& setup = m_Data->bones()[keys.bone].setup;
        BonePose& bone = m_Pose.bones[keys.bone];
        if (!keys.position.empty())
            bone.position = setup.position + SampleKeys(keys.position, time);
        if (!keys.rotation.empty())
            bone.rotation = setup.rotation + SampleKeys(keys.rotation, time);
        if (!keys.scale.empty())
            bone.scale = setup.scale * SampleKeys(keys.scale, time);
    }
    for (const SkeletonClip::SlotKeys& keys : animation.slots) {
        SlotPose& slot = m_Pose.slots[keys.slot];
        if (!keys.color.empty())
            slot.color = SampleKeys(keys.color, time);
        // Before its first key the slot keeps the picture it has.
        if (!keys.picture.empty() && time >= keys.picture.front().time)
            slot.picture = keys.picture[KeyIndexAt(keys.picture, time)].value.get();
    }
    // Done last, so that a held pose overrides this clip's own keys for the bone.
    for (std::size_t i = 0; i < entry.m_HeldPoses.size(); ++i)
        m_Pose.bones[animation.heldBones[i]] = entry.m_HeldPoses[i];
}

// Goes from the old pose at progress 0 to the new one at 1. For a rotation from 350 to 10 the
// remainder is -20, so the bone starts at -10, which looks the same as 350, and turns 20 degrees
// forwards.
void Skeleton::BlendFromOldPose(float progress) {
    for (std::size_t i = 0; i < m_Pose.bones.size(); ++i) {
        const BonePose& old = m_OldPose.bones[i];
        BonePose& bone = m_Pose.bones[i];
        bone.position = Lerp(old.position, bone.position, progress);
        bone.scale = Lerp(old.scale, bone.scale, progress);
        // The short way round, so that a finished somersault does not unwind.
        bone.rotation += std::remainder(old.rotation - bone.rotation, 360.0f) * (1 - progress);
    }
    // Only colours fade; a new picture shows from the first moment.
    for (std::size_t i = 0; i < m_Pose.slots.size(); ++i)
        m_Pose.slots[i].color = Lerp(m_OldPose.slots[i].color, m_Pose.slots[i].color, progress);
}

BonePose Skeleton::LocalPose(int bone) {
    // This also catches NONE, the result of a failed FindBone.
    if (bone < 0 || bone >= std::ssize(m_Data->bones()))
        throw RangeError(fmt::format("The skeleton {} has no bone {}", m_Data->name(), bone));
    ComputePose();
    return m_Pose.bones[bone];
}

Affine Skeleton::BoneToSkeleton(int bone) {
    Affine toSkeleton = LocalPose(bone).ToAffine();
    // LocalPose has just refreshed m_Pose, so the ancestors can be read from it directly.
    while ((bone = m_Data->bones()[bone].parent) != SkeletonData::NONE)
        toSkeleton = m_Pose.bones[bone].ToAffine() * toSkeleton;
    return toSkeleton;
}

void Skeleton::Draw(DrawList& list, const Affine& toWorld, const Paint& paint) {
    ComputePose();
    m_BonesToWorld.clear();
    for (std::size_t i = 0; i < m_Pose.bones.size(); ++i) {
        const int parent = m_Data->bones()[i].parent;
        // Parents precede their children, so the parent's matrix is already there. The product is
        // complete before push_back can move the storage that this reference points into.
        const Affine& parentToWorld = parent == SkeletonData::NONE ? toWorld : m_BonesToWorld[parent];
        m_BonesToWorld.push_back(parentToWorld * m_Pose.bones[i].ToAffine());
    }
    for (std::size_t i = 0; i < m_Pose.slots.size(); ++i) {
        const SlotData& slot = m_Data->slots()[i];
        const auto& [color, picture] = m_Pose.slots[i];
        const Paint slotPaint{paint.color * color, paint.isAdditive || slot.isAdditive, paint.material};
        if (picture)
            list.AddSprite(*picture, m_BonesToWorld[slot.bone] * slot.toBone, slotPaint);
    }
}

} // namespace Engine
