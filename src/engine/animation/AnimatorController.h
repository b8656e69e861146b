#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

class Animator;

/// Where an animator stands on one layer.
struct AnimatorStateInfo {
    bool IsName(std::string_view stateName) const { return name == stateName; }

    /// Valid while the animator's controller lives; empty when the layer has no state.
    std::string_view name;
    int shortNameHash = 0;
    /// Seconds of one pass, whatever the animator's speed.
    float length = 0;
    /// Passes since the state began. It grows past 1 whether or not the state loops.
    float normalizedTime = 0;
    bool loop = false;
};

/// Code that content attaches to a state. Each animator works with copies of its own.
/// During `OnStateExit` the animator already gives the next state as current. An error is logged and stops nothing.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    /// In every frame of the state but the first.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

struct AnimatorState {
    static constexpr int NONE = -1;

    std::string name;
    int nameHash = 0;
    Ref<AnimationClip> clip; ///< Never none.
    /// The state that follows once the normalised time reaches `exitTime`.
    int next = NONE;
    float exitTime = 1;
    std::vector<Ref<StateBehaviour>> behaviours;
};

/// The states of an animator, in layers. A layer begins in its first state; later layers are applied over earlier ones.
class AnimatorController : public Asset {
public:
    using Layer = std::vector<AnimatorState>;

    void ReadContent(const Reader& reader) override;
    /// Reads "states" or "layers" from a record that may hold more.
    void ReadInline(const Reader& reader);

    const std::vector<Layer>& layers() const { return m_Layers; }

private:
    std::vector<Layer> m_Layers;
};

} // namespace Engine
