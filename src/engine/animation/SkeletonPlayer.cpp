/*
 * Makes a skeleton from its data when first needed, starts its first animation and advances it by
 * scaled time. Both skeleton() and AdvanceSkeleton go through Initialize, so callers need not do
 * so first.
 */
#include "engine/animation/SkeletonPlayer.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Service.h"
#include "engine/scene/Time.h"

namespace Engine {

void SkeletonPlayer::LoadData(std::string_view name) {
    if (const Ref<SkeletonData> data = Service<AssetStore>().Load<SkeletonData>(name)) {
        m_Data = data;
        // Forced, since the skeleton made from the earlier data would otherwise stay.
        Initialize(true);
    }
}

void SkeletonPlayer::Initialize(bool overwrite) {
    if (!m_Data || (m_Skeleton && !overwrite))
        return;
    m_Skeleton = Make<Skeleton>(m_Data);
    if (!m_Animation.empty())
        m_Skeleton->SetAnimation(0, m_Animation, m_Loop);
}

Skeleton& SkeletonPlayer::skeleton() {
    Initialize();
    return *m_Skeleton;
}

std::string_view SkeletonPlayer::animationName() const {
    if (!m_Skeleton)
        return m_Animation;
    // Once there is a skeleton, its track 0 answers, even where that differs from m_Animation.
    const Ref<TrackEntry> entry = m_Skeleton->GetCurrent(0);
    return entry ? entry->animation().name : std::string_view();
}

void SkeletonPlayer::AdvanceSkeleton() {
    Initialize();
    // Held, since a completion listener may initialise anew.
    if (const Ref<Skeleton> skeleton = m_Skeleton)
        skeleton->Update(Time::deltaTime() * m_TimeScale);
}

} // namespace Engine
