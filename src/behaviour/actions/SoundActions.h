#pragma once

#include <vector>

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"
#include "engine/core/Ease.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace QuilloTools::Actions {

/// Plays a clip that is given or named, or one picked from a list of names. Pausing or exiting leaves the sound alone.
class ClipAction : public Action {
public:
    /// The length of the clip that it played last.
    float duration() const override;

protected:
    template <class T>
    static void DescribeClip(TypeBuilder<T>& type);

    /// Sets `m_AudioClip`, to none for an unknown name. False when nothing is given at all.
    bool ChooseClip();

    Ref<IVariable> m_AudioClipSource;
    std::vector<std::string> m_AudioClipNames;
    Ref<AudioClip> m_AudioClip;
};

class PlaySound : public ClipAction {
public:
    static void Describe(TypeBuilder<PlaySound>& type);

    void Enter() override;
    void Execute() override;
};

/// Does not restart the clip that is the music already.
class PlayMusic : public ClipAction {
public:
    static void Describe(TypeBuilder<PlayMusic>& type);

    void Execute() override;

private:
    Ref<IVariable> m_FadeInTime;
    Ease m_Ease = Ease::Linear;
};

class StopMusic : public Action {
public:
    void Execute() override;
};

/// Sets or fades the volume of the music, of all sound effects, or of one source.
class SetVolume : public Action {
public:
    enum class AudioType { BGM, Sfx, Others };

    static void Describe(TypeBuilder<SetVolume>& type);

    void Execute() override;

private:
    void Apply(const Handle<AudioSource>& source) const;

    AudioType m_AudioType = AudioType::BGM;
    Handle<AudioSource> m_AudioSource;
    Ref<IVariable> m_Volume;
    float m_Duration = 0;
};

} // namespace QuilloTools::Actions
