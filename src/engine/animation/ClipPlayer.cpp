/*
 * Keeps one current clip and its clock, and applies the clip to the object once a frame. Both
 * forms of Play end in Start, which sets what Animate reads in the Animators pass. OnDisabled and
 * OnEnabled share the frozen flag, which tells a disabled component from an object switched off.
 */
#include "engine/animation/ClipPlayer.h"

#include <cmath>
#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Engine {

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::m_Clip);
    type.Field("clips", &ClipPlayer::m_Clips);
    type.Field("playAutomatically", &ClipPlayer::m_PlayAutomatically);
}

bool ClipPlayer::Play() {
    return Start(m_Clip);
}

bool ClipPlayer::Play(std::string_view clipName) {
    return Start(FindClip(clipName));
}

bool ClipPlayer::IsPlaying(std::string_view clipName) const {
    return m_Playing && m_Playing == FindClip(clipName);
}

Ref<AnimationClip> ClipPlayer::FindClip(std::string_view clipName) const {
    if (const auto* clip = m_Clips.Find(clipName))
        return *clip;
    return m_Clip && m_Clip->name() == clipName ? m_Clip : nullptr;
}

bool ClipPlayer::Start(const Ref<AnimationClip>& clip) {
    // No clip leaves the current one playing, and the clip already playing keeps its time.
    if (clip && clip != m_Playing) {
        m_Playing = clip;
        m_Time = 0;
    }
    return clip != nullptr;
}

void ClipPlayer::OnEnabled() {
    // The flag is cleared on every enabling; a frozen player goes on from its old time, or stays
    // silent if nothing was playing.
    if (!std::exchange(m_IsFrozen, false) && m_PlayAutomatically && !m_Playing)
        Play();
}

void ClipPlayer::OnDisabled() {
    m_IsFrozen = gameObject().activeInHierarchy();
    if (!m_IsFrozen)
        Stop();
}

void ClipPlayer::Animate(AnimationPass pass) {
    if (pass != AnimationPass::Animators || !m_Playing)
        return;
    // Stop clears m_Playing below, but the last pose still has to be applied from this clip.
    const Ref<AnimationClip> clip = m_Playing;
    m_Time += Time::deltaTime();
    // A looping clip keeps its overshoot: 2 seconds long, at 1.9 plus 0.3, it goes on at 0.2. One
    // of zero length has no remainder and ends like a clip that does not loop.
    if (clip->isLooping() && clip->length() > 0)
        m_Time = std::fmod(m_Time, clip->length());
    else if (m_Time >= clip->length())
        Stop();
    // Binds a clip on its first use and keeps the binding for later frames and plays.
    const BoundClip& bound = m_Bound.try_emplace(clip.get(), clip, gameObject()).first->second;
    bound.Apply(std::min(m_Time, clip->length()));
}

} // namespace Engine
