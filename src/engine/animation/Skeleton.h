#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/core/Signal.h"

namespace Engine {

class DrawList;
struct Paint;

/// One playing of an animation on a track.
class TrackEntry {
public:
    TrackEntry(Ref<SkeletonData> data, const SkeletonClip& animation, bool loop, float delay);

    const SkeletonClip& animation() const { return *m_Animation; }
    bool loop() const { return m_Loop; }

    /// Seconds since it began. It grows past the duration whether or not the entry loops.
    float trackTime() const { return static_cast<float>(m_Time); }
    void setTrackTime(float seconds) { m_Time = seconds; }
    void setTimeScale(float scale) { m_TimeScale = scale; }
    /// It has played through at least once.
    bool isComplete() const { return trackTime() >= m_Animation->duration; }

    /// Raised from the skeleton's update at the end of each pass, and never for an entry that was replaced or cleared
    /// first. A listener may change the tracks or switch the object off.
    Signal<> onComplete;

private:
    friend class Skeleton;

    int passesDone() const;
    float animationTime() const;

    Ref<SkeletonData> m_Data; ///< Keeps the animation alive.
    const SkeletonClip* m_Animation;
    bool m_Loop;
    float m_Delay;
    double m_Time = 0;
    float m_TimeScale = 1;
    int m_PassesReported = 0;
    std::vector<BonePose> m_HeldPoses;
};

/// A living skeleton: tracks of animations, and the pose that they give. Higher tracks override what they have keys
/// for. An update only moves the clocks; the pose is worked out when someone asks for it.
class Skeleton {
public:
    explicit Skeleton(Ref<SkeletonData> data);

    const SkeletonData& data() const { return *m_Data; }

    /// Replaces the track's animation and its queue. An unknown name is logged, changes nothing and gives none.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation; on an empty track it starts at once. With no delay it starts when the entry before it ends
    /// its pass, and otherwise `delay` seconds after that entry began.
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// None for an empty track. A finished entry stays current.
    Ref<TrackEntry> GetCurrent(int track) const;
    bool hasTracks() const;

    /// With no track left, the pose stays as it is until the next animation.
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float deltaTime);

    /// By the bone's index in the data. Both throw RangeError.
    BonePose LocalPose(int bone);
    /// From the bone's space to the skeleton's, which is its object's local space.
    Affine BoneToSkeleton(int bone);

    void Draw(DrawList& list, const Affine& toWorld, const Paint& paint);

private:
    /// The current entry first, then the queue.
    using Track = std::vector<Ref<TrackEntry>>;

    struct SlotPose {
        Color color;
        const Sprite* picture = nullptr;
    };

    struct Pose {
        std::vector<BonePose> bones;
        std::vector<SlotPose> slots;
    };

    Ref<TrackEntry> MakeEntry(int track, std::string_view name, bool loop, float delay);
    void Begin(TrackEntry& entry);
    void AdvanceTrack(std::size_t track, float deltaTime);

    // In SkeletonPose.cpp.
    void StartFade(float seconds);
    void ComputePose();
    void ApplyEntry(const TrackEntry& entry);
    void BlendFromOldPose(float progress);

    Ref<SkeletonData> m_Data;
    std::vector<Track> m_Tracks;
    Pose m_Pose;
    /// What was showing at the last change of animation; empty before the first.
    Pose m_OldPose;
    float m_FadeTime = 0;
    float m_FadeDuration = 0;
    std::vector<Affine> m_BonesToWorld; ///< Scratch space for drawing.
};

} // namespace Engine
