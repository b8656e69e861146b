#pragma once

#include <functional>
#include <optional>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A state machine whose states are clips.
///
/// Disabling it freezes it. Switching its object off sends every layer back to its first state. When a state is left,
/// what it drove and the next one does not goes back to the value it had before the animator first ran.
class Animator : public Component {
public:
    static constexpr int ANY_LAYER = -1;

    static void Describe(TypeBuilder<Animator>& type);
    static int StringToHash(std::string_view stateName);

    /// Content may write the controller's "states" or "layers" in the component itself.
    void ReadContent(const Reader& reader) override;

    /// Asks for a state, even the current one, to begin at that time. It takes effect at the animator's next update,
    /// also at speed 0, and the last request for a layer wins. An unknown state is logged as a warning.
    void Play(std::string_view stateName, int layer = ANY_LAYER, float normalizedTime = 0);
    void Play(int stateHash, int layer = ANY_LAYER, float normalizedTime = 0);
    /// Puts everything back at rest and every layer in its first state, and drops the requests.
    void Rebind();

    bool HasState(int layer, std::string_view stateName) const;
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// The clip of the state of that name, on any layer; none when there is no such state.
    Ref<AnimationClip> FindClip(std::string_view stateName) const;
    int layerCount() const;

    float speed() const { return m_Speed; }
    void setSpeed(float speed) { m_Speed = speed; }
    /// It has a controller and its object is active.
    bool isInitialized() const;

    /// Gives a length to every state whose clip has none, for states that stand for an animation kept elsewhere.
    void FillMissingLengths(const std::function<float(std::string_view stateName)>& lengthOf);

protected:
    void OnDisabled() override;
    void Animate(AnimationPass pass) override;

private:
    using Notification = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    struct Position {
        int state = 0;
        double normalizedTime = 0;
    };

    /// This animator's own side of a state of the controller.
    struct LiveState {
        float length = 0;
        std::vector<Ref<StateBehaviour>> behaviours;
        std::optional<BoundClip> clip;
    };

    struct LiveLayer {
        std::vector<LiveState> states;
        Position current;
        std::optional<Position> request;
        bool hasEntered = false;
        /// What was last written to the objects, so that a clip that stands still costs nothing.
        int shownState = AnimatorState::NONE;
        std::optional<float> shownTime;
    };

    void Prepare();
    void BindClips();
    void ResetLayers();
    int FindState(int layer, int stateHash) const;
    bool Request(int stateHash, int layer, float normalizedTime);
    AnimatorStateInfo InfoOf(int layer, Position position) const;
    void Advance(int layer, float deltaTime);
    void Enter(int layer, Position position);
    void Notify(Notification notification, int layer, Position position);
    float ClipTime(int layer) const;
    void Show();

    Ref<AnimatorController> m_Controller;
    float m_Speed = 1;

    std::vector<LiveLayer> m_Layers; ///< Empty until first needed.
    bool m_IsBound = false;
};

} // namespace Engine
