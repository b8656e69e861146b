/*
 * Copies the states of an Animator onto a skeleton's tracks, so that the Animator decides what
 * shows and at what time. Initialisation finds both components and fills in missing state lengths
 * from the clips. After that, each Skeletons pass sets one track per layer.
 */
#include "engine/animation/SkeletonAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void SkeletonAnimator::Initialize(bool overwrite) {
    if (m_Animator && !overwrite)
        return;
    m_Animator = gameObject().GetComponent<Animator>();
    m_Player = gameObject().GetComponent<SkeletonPlayer>();
    if (!m_Animator || !m_Player)
        throw ContentError("A SkeletonAnimator needs an Animator and a skeleton on its object");
    m_Player->Initialize(overwrite);
    m_Animator->FillMissingLengths([&data = m_Player->skeleton().data()](std::string_view stateName) {
        const SkeletonClip* animation = data.FindAnimation(stateName);
        return animation ? animation->duration : 0;
    });
}

void SkeletonAnimator::Animate(AnimationPass pass) {
    if (pass != AnimationPass::Skeletons || !m_Animator || !m_Player)
        return;
    for (int layer = 0; layer < m_Animator->layerCount(); ++layer)
        ShowLayer(m_Player->skeleton(), layer);
}

void SkeletonAnimator::ShowLayer(Skeleton& skeleton, int layer) const {
    const AnimatorStateInfo state = m_Animator->GetCurrentStateInfo(layer);
    Ref<TrackEntry> entry = skeleton.GetCurrent(layer);
    // A new entry is made only when the name changes. Otherwise the running one would be replaced
    // every pass.
    if (!entry || entry->animation().name != state.name) {
        if (!skeleton.data().FindAnimation(state.name))
            return skeleton.ClearTrack(layer);
        entry = skeleton.SetAnimation(layer, state.name, state.loop);
    }
    // The entry's own clock is held at scale 0, since its time is written here. A normalizedTime
    // of 0.25 on a clip of 2 s puts the track at 0.5 s.
    entry->setTimeScale(0);
    entry->setTrackTime(state.normalizedTime * entry->animation().duration);
}

} // namespace Engine
