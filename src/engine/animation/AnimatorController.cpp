/*
 * Reads a controller's layers from content and checks them, so that an Animator can rely on each
 * layer having a state and each state a clip. Links between states are stored as indices within
 * their layer.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Codec.h"

namespace Engine {
namespace {

Ref<AnimationClip> ReadClip(const Reader& state) {
    if (state.isText() || state.Has("clip")) {
        const auto clip = (state.isText() ? state : state["clip"]).Read<Ref<AnimationClip>>();
        // Mixing both forms is refused, since the named clip would otherwise be changed or the
        // extra fields ignored.
        if (!clip || state.Has("tracks") || state.Has("length") || state.Has("loop"))
            state.Fail("A state either names a clip or writes one in place");
        return clip;
    }
    // A state with no tracks and no length gets an empty clip of length 0, which
    // Animator::FillMissingLengths can make up for.
    const auto clip = Make<AnimationClip>();
    clip->ReadInline(state);
    return clip;
}

AnimatorState ReadState(const std::string& name, const Reader& reader, const std::vector<std::string>& stateNames) {
    if (!reader.isText())
        reader.AllowOnly({"clip", "length", "loop", "tracks", "next", "exitTime", "behaviours"});
    AnimatorState state{name, Animator::StringToHash(name), ReadClip(reader)};
    state.exitTime = reader.ReadOr("exitTime", state.exitTime);
    state.behaviours = reader.ReadOr("behaviours", state.behaviours);
    if (reader.Has("next")) {
        const auto next = std::ranges::find(stateNames, reader["next"].AsText());
        if (next == stateNames.end())
            reader["next"].Fail("There is no such state on this layer");
        // The names are in the order in which ReadLayer adds the states, so this index fits the
        // layer, also for a state that is yet to be read. With "idle" and "run", a next of "run"
        // is 1.
        state.next = static_cast<int>(next - stateNames.begin());
    }
    return state;
}

AnimatorController::Layer ReadLayer(const Reader& reader) {
    const std::vector<std::string> names = reader.keys();
    // An animator starts each layer at state 0, which must therefore exist.
    if (names.empty())
        reader.Fail("A layer needs a state");
    AnimatorController::Layer layer;
    for (const std::string& name : names)
        layer.push_back(ReadState(name, reader[name], names));
    return layer;
}

} // namespace

void AnimatorController::ReadContent(const Reader& reader) {
    reader.AllowOnly({"kind", "states", "layers"});
    ReadInline(reader);
}

void AnimatorController::ReadInline(const Reader& reader) {
    // Equal answers mean both or neither, and each is an error. "states" is the short form for a
    // single layer.
    if (reader.Has("states") == reader.Has("layers"))
        reader.Fail("Expected either \"states\" or \"layers\"");
    if (reader.Has("states"))
        return m_Layers.push_back(ReadLayer(reader["states"]));
    const Reader layers = reader["layers"];
    for (std::size_t i = 0; i < layers.size(); ++i)
        m_Layers.push_back(ReadLayer(layers[i]));
}

} // namespace Engine
