#pragma once

#include <string>

#include "engine/core/Keys.h"
#include "engine/core/Object.h"

namespace Engine {

class Sprite;

/// A bone's place in its parent's space, or a picture's on its bone.
struct BonePose {
    Affine ToAffine() const { return Affine::From(position, rotation, scale); }

    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
};

struct BoneData {
    std::string name;
    int parent = -1; ///< An earlier bone, or -1 for a root.
    BonePose setup;
};

/// A picture that rides on a bone.
struct SlotData {
    std::string name;
    int bone = 0;
    Ref<Sprite> picture;
    Affine toBone;
    Color color = Color::White();
    bool isAdditive = false;
};

/// One movement of a skeleton. What it has no keys for is in the set-up pose.
struct SkeletonClip {
    /// Positions and rotations add to the set-up pose, and scales multiply it.
    struct BoneKeys {
        int bone = 0;
        Keys<Vec2> position;
        Keys<float> rotation;
        Keys<Vec2> scale;
    };

    struct SlotKeys {
        int slot = 0;
        Keys<Color> color;
        Keys<Ref<Sprite>> picture;
    };

    std::string name;
    float duration = 0;
    /// Seconds of cross-fade from whatever was showing.
    float mix = 0;
    /// Bones that stay where the previous animation left them, as a note does when it is struck in flight.
    std::vector<int> heldBones;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
};

/// A ".skeleton.json" file: bones, the pictures on them from back to front, and animations.
class SkeletonData : public Asset {
public:
    static constexpr int NONE = -1;

    void ReadContent(const Reader& reader) override;

    const std::vector<BoneData>& bones() const { return m_Bones; }
    const std::vector<SlotData>& slots() const { return m_Slots; }
    const std::vector<SkeletonClip>& animations() const { return m_Animations; }

    /// The bone's index, or NONE.
    int FindBone(std::string_view boneName) const;
    /// Null for an unknown name.
    const SkeletonClip* FindAnimation(std::string_view animationName) const;

private:
    void ReadBone(const Reader& reader);
    void ReadSlot(const Reader& reader);
    void ReadAnimation(const Reader& reader, float defaultMix);

    std::vector<BoneData> m_Bones;
    std::vector<SlotData> m_Slots;
    std::vector<SkeletonClip> m_Animations;
};

} // namespace Engine
