#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/Keys.h"

namespace Engine {

/// `Default` is whatever the clip's file says.
enum class WrapMode { Default, Loop };

/// Keys for properties of an object and its children. An `Animator` or a `ClipPlayer` plays it.
class AnimationClip : public Asset {
public:
    /// One of the two lists has keys: numbers glide, while switches, texts and pictures change at their key.
    struct Track {
        PropertyPath path;
        Keys<Vec4> numbers;
        int numberCount = 4; ///< How many of the four every key gives.
        Keys<Value> steps;
    };

    void ReadContent(const Reader& reader) override;
    /// Reads "length", "loop" and "tracks" from a record that may hold more.
    void ReadInline(const Reader& reader);

    /// Seconds; up to the last key unless the content says otherwise.
    float length() const { return m_Length; }
    bool isLooping() const { return m_Loop || m_WrapMode == WrapMode::Loop; }
    void setWrapMode(WrapMode mode) { m_WrapMode = mode; }
    const std::vector<Track>& tracks() const { return m_Tracks; }

private:
    std::vector<Track> m_Tracks;
    float m_Length = 0;
    bool m_Loop = false;
    WrapMode m_WrapMode = WrapMode::Default;
};

/// A clip whose paths have been looked up, once, under one object.
class BoundClip {
public:
    BoundClip(Ref<AnimationClip> clip, GameObject& root);

    /// Shows the clip at `time` seconds.
    void Apply(float time) const;
    /// Puts back at rest whatever this clip drives and `next`, which may be null, does not.
    void Restore(const BoundClip* next) const;

private:
    Ref<AnimationClip> m_Clip;
    std::vector<AnimatedProperty> m_Properties; ///< One for each track.
};

} // namespace Engine
