/*
 * Plays sound effects and music, stops the music and changes volumes, for the most part through
 * the shared AudioManager. PlaySound and PlayMusic both let ChooseClip settle the clip when they
 * execute, then hand it over. The chosen clip stays in the action, where duration reads its
 * length.
 */
#include "behaviour/actions/SoundActions.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/utils/GameUtils.h"
#include "foundation/utils/RandomUtils.h"
#include "runtime/audio/AudioManager.h"

namespace QuilloTools::Actions {

template <class T>
void ClipAction::DescribeClip(TypeBuilder<T>& type) {
    type.Field("audioClipSource", &ClipAction::m_AudioClipSource);
    type.Field("audioClipNames", &ClipAction::m_AudioClipNames);
}

float ClipAction::duration() const {
    return m_AudioClip ? m_AudioClip->length() : 0;
}

// A list with names in it wins over the single source. When neither gives a value the earlier clip
// is kept, so duration still reports that one. True means that something was given, not that a
// clip was found for it.
bool ClipAction::ChooseClip() {
    const Value source = m_AudioClipNames.empty() ? ResultOf(m_AudioClipSource) : RandomUtils::Random(m_AudioClipNames);
    if (source.isNone())
        return false;
    m_AudioClip = GameUtils::GetObject<AudioClip>(source);
    return true;
}

void PlaySound::Describe(TypeBuilder<PlaySound>& type) {
    DescribeClip(type);
}

void PlaySound::Enter() {
    // The random pick is made only in Execute and can fall on any name, so the whole list is
    // preloaded.
    for (const std::string& name : m_AudioClipNames)
        AudioManager::instance().Preload(name);
}

void PlaySound::Execute() {
    if (ChooseClip())
        AudioManager::instance().PlayOneShot(m_AudioClip);
}

void PlayMusic::Describe(TypeBuilder<PlayMusic>& type) {
    DescribeClip(type);
    type.Field("fadeInTime", &PlayMusic::m_FadeInTime);
    type.Field("ease", &PlayMusic::m_Ease);
}

void PlayMusic::Execute() {
    if (ChooseClip())
        AudioManager::instance().PlayBGM(m_AudioClip, FloatOf(m_FadeInTime), 0, m_Ease);
}

void StopMusic::Execute() {
    AudioManager::instance().StopBGM();
}

static EnumNames NamesOf(SetVolume::AudioType) {
    using enum SetVolume::AudioType;
    return {{"BGM", BGM}, {"Sfx", Sfx}, {"Others", Others}};
}

void SetVolume::Describe(TypeBuilder<SetVolume>& type) {
    type.Field("audioType", &SetVolume::m_AudioType);
    type.Field("audioSource", &SetVolume::m_AudioSource);
    type.Field("volume", &SetVolume::m_Volume);
    type.Field("duration", &SetVolume::m_Duration);
}

void SetVolume::Execute() {
    if (m_AudioType == AudioType::Others)
        return Apply(m_AudioSource);
    if (m_AudioType == AudioType::BGM)
        return Apply(AudioManager::instance().bgm());
    // Reaches the sources that are in the pool at this moment.
    for (const Handle<GameObject>& object : AudioManager::instance().pool()->gameObjects())
        Apply(GameUtils::GetObject<AudioSource>(object));
}

void SetVolume::Apply(const Handle<AudioSource>& source) const {
    if (!source)
        return;
    // A volume left out of content reads as 0. For sound effects the variable is read again for
    // each source.
    const float volume = FloatOf(m_Volume);
    if (m_Duration > 0)
        Tween::To(source, &AudioSource::volume, &AudioSource::setVolume, volume, m_Duration);
    else
        source->setVolume(volume);
}

} // namespace QuilloTools::Actions
