/*
 * Reads bones, slots and animations from content into vectors that refer to each other by index,
 * and finds bones and animations by name. The sections are read in that order because each name is
 * turned into an index at once, by a search of what has been read so far. The indices hold only
 * while nothing is removed or reordered.
 */
#include "engine/animation/SkeletonData.h"

#include <fmt/core.h>

#include "engine/core/KeysCodec.h"
#include "engine/graphics/Sprite.h"

namespace Engine {
namespace {

template <class Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
    // The first match wins, so a later item with the same name cannot be found by it.
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? SkeletonData::NONE : static_cast<int>(found - items.begin());
}

// Callers pass the reader nearest to the name, so that a failure is reported at that place.
template <class Named>
int Require(const std::vector<Named>& items, std::string_view name, const Reader& reader) {
    const int index = IndexOf(items, name);
    if (index == SkeletonData::NONE)
        reader.Fail(fmt::format("\"{}\" is not defined before this place", name));
    return index;
}

template <class Visit>
void ForEachOf(const Reader& record, std::string_view key, Visit visit) {
    // A missing list counts as an empty one.
    if (!record.Has(key))
        return;
    const Reader list = record[key];
    for (std::size_t i = 0; i < list.size(); ++i)
        visit(list[i]);
}

// The defaults make an identity pose, so content need only give what differs from it.
BonePose ReadPose(const Reader& reader) {
    return {reader.ReadOr("position", Vec2(0)), reader.ReadOr("rotation", 0.0f), reader.ReadOr("scale", Vec2(1))};
}

// A channel that is absent becomes an empty key list, which ApplyEntry takes to mean that the
// channel is left alone.
SkeletonClip::BoneKeys ReadBoneKeys(int bone, const Reader& reader) {
    reader.AllowOnly({"position", "rotation", "scale"});
    return {bone, reader.ReadOr("position", Keys<Vec2>()), reader.ReadOr("rotation", Keys<float>()),
            reader.ReadOr("scale", Keys<Vec2>())};
}

SkeletonClip::SlotKeys ReadSlotKeys(int slot, const Reader& reader) {
    reader.AllowOnly({"color", "picture"});
    return {slot, reader.ReadOr("color", Keys<Color>()), reader.ReadOr("picture", Keys<Ref<Sprite>>())};
}

} // namespace

void SkeletonData::ReadContent(const Reader& reader) {
    reader.AllowOnly({"kind", "mix", "bones", "slots", "animations"});
    // This is the cross-fade for animations that give none. With 0.2 here, a clip without a mix
    // gets 0.2, and a clip that says 0 keeps 0.
    const float mix = reader.ReadOr("mix", 0.0f);
    ForEachOf(reader, "bones", [&](const Reader& bone) { ReadBone(bone); });
    ForEachOf(reader, "slots", [&](const Reader& slot) { ReadSlot(slot); });
    ForEachOf(reader, "animations", [&](const Reader& animation) { ReadAnimation(animation, mix); });
}

void SkeletonData::ReadBone(const Reader& reader) {
    reader.AllowOnly({"name", "parent", "position", "rotation", "scale"});
    // The bone itself is not in m_Bones yet, so a parent's index is smaller than its child's.
    // Skeleton::Draw relies on this to place the bones in one sweep, and it guarantees that a walk
    // up the parents ends.
    const int parent = reader.Has("parent") ? Require(m_Bones, reader["parent"].AsText(), reader["parent"]) : NONE;
    m_Bones.push_back({reader["name"].AsText(), parent, ReadPose(reader)});
}

void SkeletonData::ReadSlot(const Reader& reader) {
    reader.AllowOnly({"name", "bone", "picture", "position", "rotation", "scale", "color", "additive"});
    // Animations can change a slot's colour and picture but not its place on the bone, so that
    // place is stored as a ready matrix.
    m_Slots.push_back({
        .name = reader["name"].AsText(),
        .bone = Require(m_Bones, reader["bone"].AsText(), reader["bone"]),
        .picture = reader.ReadOr("picture", Ref<Sprite>()),
        .toBone = ReadPose(reader).ToAffine(),
        .color = reader.ReadOr("color", Color::White()),
        .isAdditive = reader.ReadOr("additive", false),
    });
}

void SkeletonData::ReadAnimation(const Reader& reader, float defaultMix) {
    reader.AllowOnly({"name", "duration", "mix", "holds", "bones", "slots"});
    SkeletonClip clip{reader["name"].AsText(), reader["duration"].AsFloat(), reader.ReadOr("mix", defaultMix)};
    // The order of heldBones matters: the held poses of a track entry are matched to it by
    // position.
    ForEachOf(reader, "holds",
              [&](const Reader& bone) { clip.heldBones.push_back(Require(m_Bones, bone.AsText(), bone)); });
    if (reader.Has("bones")) {
        const Reader bones = reader["bones"];
        for (const std::string& bone : bones.keys())
            clip.bones.push_back(ReadBoneKeys(Require(m_Bones, bone, bones), bones[bone]));
    }
    if (reader.Has("slots")) {
        const Reader slots = reader["slots"];
        for (const std::string& slot : slots.keys())
            clip.slots.push_back(ReadSlotKeys(Require(m_Slots, slot, slots), slots[slot]));
    }
    m_Animations.push_back(std::move(clip));
}

int SkeletonData::FindBone(std::string_view boneName) const {
    return IndexOf(m_Bones, boneName);
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view animationName) const {
    const int index = IndexOf(m_Animations, animationName);
    // The pointer leads into m_Animations, so it is good only while that vector stays unchanged.
    return index == NONE ? nullptr : &m_Animations[index];
}

} // namespace Engine
