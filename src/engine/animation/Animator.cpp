/*
 * Runs the states of each layer and shows their clips. An update first moves every layer on,
 * through a request, an exit time or plain passing of time, and tells the state behaviours; only
 * then are the clips written. Each animator keeps its own positions, lengths and behaviours beside
 * the controller's states, under the same layer and state indices. The live layers are made on
 * first need, while the clips are bound at the first update.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::m_Controller);
    type.Field("speed", &Animator::m_Speed);
}

int Animator::StringToHash(std::string_view stateName) {
    std::uint32_t hash = 2166136261u; // FNV-1a.
    // The letters are taken as unsigned, so that bytes above 127 hash alike on every platform. The
    // controller's states get their hashes from this same function, which is what makes lookups
    // match.
    for (const unsigned char letter : stateName)
        hash = (hash ^ letter) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::ReadContent(const Reader& reader) {
    reader.ReadFields(type(), static_cast<Object*>(this), {"states", "layers"});
    if (reader.Has("states") || reader.Has("layers")) {
        // States written in place replace a controller that the "controller" field may have named.
        m_Controller = Make<AnimatorController>();
        m_Controller->ReadInline(reader);
    }
}

int Animator::layerCount() const {
    return m_Controller ? static_cast<int>(m_Controller->layers().size()) : 0;
}

bool Animator::isInitialized() const {
    return m_Controller && gameObject().activeInHierarchy();
}

int Animator::FindState(int layer, int stateHash) const {
    if (layer < 0 || layer >= layerCount())
        return AnimatorState::NONE;
    const auto& states = m_Controller->layers()[layer];
    const auto found = std::ranges::find(states, stateHash, &AnimatorState::nameHash);
    return found == states.end() ? AnimatorState::NONE : static_cast<int>(found - states.begin());
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return FindState(layer, StringToHash(stateName)) != AnimatorState::NONE;
}

Ref<AnimationClip> Animator::FindClip(std::string_view stateName) const {
    for (int layer = 0; layer < layerCount(); ++layer) {
        if (const int state = FindState(layer, StringToHash(stateName)); state != AnimatorState::NONE)
            return m_Controller->layers()[layer][state].clip;
    }
    return nullptr;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return {};
    // Before the layers are made, this reports the first state at time 0. A request that still
    // waits does not show.
    return InfoOf(layer, m_Layers.empty() ? Position{} : m_Layers[layer].current);
}

AnimatorStateInfo Animator::InfoOf(int layer, Position position) const {
    const AnimatorState& state = m_Controller->layers()[layer][position.state];
    // The live length may have been filled in by FillMissingLengths; the clip's own is used only
    // until the layers exist.
    const float length = m_Layers.empty() ? state.clip->length() : m_Layers[layer].states[position.state].length;
    return {state.name, state.nameHash, length, static_cast<float>(position.normalizedTime), state.clip->isLooping()};
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!Request(StringToHash(stateName), layer, normalizedTime))
        Log::Warning("{}: the animator has no state \"{}\"", gameObject().path(), stateName);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!Request(stateHash, layer, normalizedTime))
        Log::Warning("{}: the animator has no state with the hash {}", gameObject().path(), stateHash);
}

// With ANY_LAYER the lowest layer that has the state takes the request, and the others are left
// alone. A time that is not finite becomes 0, since it would otherwise spoil all later sums.
bool Animator::Request(int stateHash, int layer, float normalizedTime) {
    Prepare();
    for (int candidate = 0; candidate < layerCount(); ++candidate) {
        const int state = FindState(candidate, stateHash);
        if (state != AnimatorState::NONE && (layer == ANY_LAYER || layer == candidate)) {
            m_Layers[candidate].request = Position{state, std::isfinite(normalizedTime) ? normalizedTime : 0};
            return true;
        }
    }
    return false;
}

void Animator::Rebind() {
    ResetLayers();
    for (LiveLayer& layer : m_Layers) {
        // The bindings and their rest values are kept. The next update enters the first state,
        // which clears the shown time and so has the clip written again.
        if (const int shown = std::exchange(layer.shownState, AnimatorState::NONE); shown != AnimatorState::NONE)
            layer.states[shown].clip->Restore(nullptr);
    }
}

void Animator::FillMissingLengths(const std::function<float(std::string_view)>& lengthOf) {
    Prepare();
    for (int layer = 0; layer < layerCount(); ++layer) {
        const auto& states = m_Controller->layers()[layer];
        for (std::size_t i = 0; i < states.size(); ++i) {
            // Only this animator's copy of the length changes, as the clip may be shared.
            if (states[i].clip->length() == 0)
                m_Layers[layer].states[i].length = lengthOf(states[i].name);
        }
    }
}

void Animator::Prepare() {
    if (!m_Layers.empty() || !m_Controller)
        return;
    for (const auto& states : m_Controller->layers()) {
        LiveLayer& layer = m_Layers.emplace_back();
        // Behaviours are copied, so that animators with the same controller do not share their
        // state.
        for (const AnimatorState& state : states)
            layer.states.push_back({state.clip->length(), DeepCopy(state.behaviours)});
    }
}

/// All states are bound before any is shown, so that they agree on the rest values.
void Animator::BindClips() {
    if (std::exchange(m_IsBound, true))
        return;
    Prepare();
    for (int layer = 0; layer < layerCount(); ++layer) {
        const auto& states = m_Controller->layers()[layer];
        for (std::size_t i = 0; i < states.size(); ++i)
            m_Layers[layer].states[i].clip.emplace(states[i].clip, gameObject());
    }
}

// What was last shown is kept on purpose: the next Show needs it to restore what the abandoned
// state drove. Behaviours get no exit call, because the state no longer counts as entered.
void Animator::ResetLayers() {
    for (LiveLayer& layer : m_Layers) {
        layer.current = {};
        layer.request.reset();
        layer.hasEntered = false;
    }
}

void Animator::OnDisabled() {
    if (!gameObject().activeInHierarchy())
        ResetLayers();
}

void Animator::Animate(AnimationPass pass) {
    if (pass != AnimationPass::Animators)
        return;
    BindClips();
    // A behaviour may switch the object off.
    for (int layer = 0; layer < layerCount() && isActiveAndEnabled(); ++layer)
        Advance(layer, Time::deltaTime() * m_Speed);
    if (isActiveAndEnabled())
        Show();
}

void Animator::Advance(int layer, float deltaTime) {
    LiveLayer& live = m_Layers[layer];
    // The request is cleared before the behaviours are told, so a Play from within one of them
    // waits for the next update instead of being lost. No time passes in an update that enters
    // this way, which is why it works at speed 0.
    if (live.request || !live.hasEntered)
        return Enter(layer, std::exchange(live.request, std::nullopt).value_or(Position{}));

    // A state without a length is through at its first update.
    const double length = live.states[live.current.state].length;
    // An update of 0.02 s adds 0.04 to a state of 0.5 s, and 1.02 to one without a length. The
    // count runs on past 1 for loops too.
    live.current.normalizedTime += length > 0 ? deltaTime / length : (deltaTime > 0) + deltaTime;

    const AnimatorState& state = m_Controller->layers()[layer][live.current.state];
    if (state.next == AnimatorState::NONE || live.current.normalizedTime < state.exitTime)
        return Notify(&StateBehaviour::OnStateUpdate, layer, live.current);
    // Time beyond the exit is carried over: leaving a 2 s state at 1.1 with an exit time of 1 is
    // 0.2 s too late, so a next state of 0.5 s begins at 0.4. At most one such change happens per
    // update.
    const double overrun = (live.current.normalizedTime - state.exitTime) * length;
    const double nextLength = live.states[state.next].length;
    Enter(layer, {state.next, nextLength > 0 ? overrun / nextLength : 0});
}

void Animator::Enter(int layer, Position position) {
    LiveLayer& live = m_Layers[layer];
    const Position previous = std::exchange(live.current, position);
    // Without this, a state entered at the very time last shown would look unmoved and not be
    // written.
    live.shownTime.reset();
    if (std::exchange(live.hasEntered, true))
        Notify(&StateBehaviour::OnStateExit, layer, previous);
    // Asked again because an exit behaviour may have switched the object off, which resets the
    // layers; the new state is then not announced.
    if (live.hasEntered)
        Notify(&StateBehaviour::OnStateEnter, layer, position);
}

void Animator::Notify(Notification notification, int layer, Position position) {
    for (const Ref<StateBehaviour>& behaviour : m_Layers[layer].states[position.state].behaviours)
        Guarded("State behaviour", [&] { ((*behaviour).*notification)(*this, InfoOf(layer, position), layer); });
}

float Animator::ClipTime(int layer) const {
    const Position position = m_Layers[layer].current;
    const AnimationClip& clip = *m_Controller->layers()[layer][position.state].clip;
    const double passes = position.normalizedTime;
    // At 2.25 passes a looping clip of 2 s shows 0.5 s, and one that does not loop stays at 2 s.
    // The clip's own length counts here, so a state with a filled-in length stays at time 0.
    return static_cast<float>(clip.isLooping() ? passes - std::floor(passes) : Clamp(passes, 0.0, 1.0)) * clip.length();
}

void Animator::Show() {
    bool hasMoved = false;
    for (int layer = 0; layer < layerCount(); ++layer) {
        LiveLayer& live = m_Layers[layer];
        const int previous = std::exchange(live.shownState, live.current.state);
        const float time = ClipTime(layer);
        // An empty shown time differs from any number, so a newly entered state always counts as
        // moved.
        hasMoved |= std::exchange(live.shownTime, time) != time;
        // All layers restore before any is applied; otherwise one layer's restoring could wipe out
        // what another has just written.
        if (previous != AnimatorState::NONE && previous != live.shownState)
            live.states[previous].clip->Restore(&*live.states[live.shownState].clip);
    }
    if (!hasMoved)
        return;
    // Every layer is written again, since one may have uncovered or overwritten another.
    for (int layer = 0; layer < layerCount() && isActiveAndEnabled(); ++layer)
        m_Layers[layer].states[m_Layers[layer].current.state].clip->Apply(ClipTime(layer));
}

} // namespace Engine
