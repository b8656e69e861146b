/*
 * Reads clips from content and plays them on objects. Each track becomes either number keys, which
 * are interpolated, or step keys, which hold until the next one. A BoundClip pairs every track
 * with a property looked up under one object, and the two lists share their indices. The clip
 * itself holds no playing position; callers pass the time.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/KeysCodec.h"
#include "engine/graphics/Sprite.h"

namespace Engine {
namespace {

// A text that starts with "@" is a reference to a sprite; other values are kept as they are read.
Value ReadStep(const Reader& reader) {
    if (reader.isText() && reader.AsText().starts_with('@'))
        return Share(reader.ReadReference(TypeOf<Sprite>()));
    return reader.Read<Value>();
}

AnimationClip::Track ReadTrack(std::string_view path, const Reader& reader) {
    AnimationClip::Track track{PropertyPath::Read(reader, path)};
    // Only an array of arrays is a list of keys. [1, 2] is one constant vector, stored as a single
    // key at time 0.
    const bool hasKeys = reader.isArray() && reader.size() > 0 && reader[0].isArray();
    const auto readKeys = [&](auto readValue) {
        return hasKeys ? ReadKeys(reader, readValue) : Keys<decltype(readValue(reader))>{{0, readValue(reader)}};
    };
    const auto readNumbers = [&](const Reader& value) {
        const AnimatedNumbers numbers = AnimatedNumbers::Read(value);
        // The track keeps the smallest count among its keys: with one key of three numbers and one
        // of two, only the first two are written and the rest value supplies the others.
        track.numberCount = std::min(track.numberCount, numbers.count);
        return numbers.values;
    };
    // The first key's value settles the kind of the whole track.
    if (AnimatedNumbers::CanRead(hasKeys ? reader[0][1] : reader))
        track.numbers = readKeys(readNumbers);
    else
        track.steps = readKeys(ReadStep);
    return track;
}

} // namespace

void AnimationClip::ReadContent(const Reader& reader) {
    reader.AllowOnly({"kind", "length", "loop", "tracks"});
    ReadInline(reader);
}

void AnimationClip::ReadInline(const Reader& reader) {
    if (reader.Has("tracks")) {
        for (const std::string& path : reader["tracks"].keys()) {
            const Track& track = m_Tracks.emplace_back(ReadTrack(path, reader["tracks"][path]));
            m_Length = std::max(m_Length, track.steps.empty() ? track.numbers.back().time : track.steps.back().time);
        }
    }
    // A written length replaces the one found from the keys, even when it is shorter. Constant
    // tracks alone give a length of 0.
    m_Length = reader.ReadOr("length", m_Length);
    m_Loop = reader.ReadOr("loop", false);
    if (m_Length < 0)
        reader.Fail("A clip's length cannot be negative");
}

BoundClip::BoundClip(Ref<AnimationClip> clip, GameObject& root) : m_Clip(std::move(clip)) {
    for (const AnimationClip::Track& track : m_Clip->tracks())
        m_Properties.emplace_back(root, track.path);
}

void BoundClip::Apply(float time) const {
    for (std::size_t i = 0; i < m_Properties.size(); ++i) {
        const AnimationClip::Track& track = m_Clip->tracks()[i];
        if (track.steps.empty())
            m_Properties[i].Write(AnimatedNumbers{SampleKeys(track.numbers, time), track.numberCount});
        else
            m_Properties[i].Write(track.steps[KeyIndexAt(track.steps, time)].value);
    }
}

// Call this before applying `next`: a property that both clips drive is left as it is, so it does
// not jump to rest in between.
void BoundClip::Restore(const BoundClip* next) const {
    for (const AnimatedProperty& property : m_Properties) {
        const auto isSame = [&](const AnimatedProperty& other) { return property.DrivesSameAs(other); };
        if (!next || std::ranges::none_of(next->m_Properties, isSame))
            property.Restore();
    }
}

} // namespace Engine
