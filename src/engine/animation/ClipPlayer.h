#pragma once

#include <map>

#include "engine/animation/AnimationClip.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, with no states or transitions. Disabling it freezes the clip; switching its object off
/// stops it, and switching it on starts the default clip again when "playAutomatically" is set.
class ClipPlayer : public Component {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// The default clip; may be none.
    const Ref<AnimationClip>& clip() const { return m_Clip; }

    /// Plays the default clip, or the named one of "clips", in place of any other. A clip that is playing goes on.
    /// False when there is no such clip.
    bool Play();
    bool Play(std::string_view clipName);
    /// Leaves everything where it stands.
    void Stop() { m_Playing = nullptr; }
    /// Takes the playing clip back to its start.
    void Rewind() { m_Time = 0; }

    bool isPlaying() const { return m_Playing != nullptr; }
    bool IsPlaying(std::string_view clipName) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate(AnimationPass pass) override;

private:
    Ref<AnimationClip> FindClip(std::string_view clipName) const;
    bool Start(const Ref<AnimationClip>& clip);

    Ref<AnimationClip> m_Clip;
    OrderedMap<Ref<AnimationClip>> m_Clips;
    bool m_PlayAutomatically = true;

    std::map<const AnimationClip*, BoundClip> m_Bound;
    Ref<AnimationClip> m_Playing;
    float m_Time = 0;
    bool m_IsFrozen = false;
};

} // namespace Engine
