#pragma once

#include "engine/animation/Skeleton.h"

namespace Engine {

/// What the skeleton components of the scene and of the UI have in common: the data, the animation that they start
/// with, and the skeleton made from them.
class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer() = default;

    /// None when content gave none.
    const Ref<SkeletonData>& skeletonData() const { return m_Data; }

    /// Starts over with the skeleton of that name. An unknown name changes nothing.
    void LoadData(std::string_view name);

    /// Makes the skeleton and starts the first animation, unless that is done and `overwrite` is false.
    void Initialize(bool overwrite = false);
    /// Initialises it if need be, also on an inactive object. Throws NullReferenceError when there is no data.
    Skeleton& skeleton();

    /// What is playing on track 0, or will be once initialised; empty when nothing is.
    std::string_view animationName() const;

    /// Whether the starting animation loops.
    bool loop() const { return m_Loop; }
    void setLoop(bool loop) { m_Loop = loop; }
    float timeScale() const { return m_TimeScale; }
    void setTimeScale(float scale) { m_TimeScale = scale; }

protected:
    template <class T>
    static void DescribePlayer(TypeBuilder<T>& type) {
        type.Field("data", &SkeletonPlayer::m_Data);
        type.Field("animation", &SkeletonPlayer::m_Animation);
        type.Field("loop", &SkeletonPlayer::m_Loop);
        type.Field("timeScale", &SkeletonPlayer::m_TimeScale);
        type.Method("LoadData", &SkeletonPlayer::LoadData);
    }

    void AdvanceSkeleton();

private:
    Ref<SkeletonData> m_Data;
    std::string m_Animation;
    bool m_Loop = false;
    float m_TimeScale = 1;

    Ref<Skeleton> m_Skeleton;
};

} // namespace Engine
