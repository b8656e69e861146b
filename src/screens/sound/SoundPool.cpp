/*
 * Decodes sounds ahead of time and plays them as mixer voices, up to a fixed number at once. Each
 * voice is noted with the time at which it should end, so ended ones are dropped by the clock when
 * Play next asks MakeRoom for a place.
 */
#include "screens/sound/SoundPool.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"

namespace GameLogic {

namespace {

double Now() {
    return static_cast<double>(Service<Clock>().now());
}

double MillisecondsOf(const Sound& sound, const VoiceSettings& settings) {
    // An endless sound never ends by the clock, so it keeps its stream until it is displaced or
    // unloaded.
    if (settings.repeats < 0)
        return HUGE_VAL;
    // 24000 samples at 48000 a second, with one repeat at double rate, take 500 * 2 / 2 = 500 ms.
    return 1000.0 * sound.format.sampleCount / sound.format.sampleRate * (settings.repeats + 1.0) / settings.rate;
}

} // namespace

int SoundPool::Load(std::string_view fileName) {
    AssetStore& assets = Service<AssetStore>();
    const AssetFile* file = assets.FindFile(fileName.substr(0, fileName.find('.')), TypeOf<AudioClip>());
    // The search leaves out the suffix, so a "sfx_tick.wav" could answer for "sfx_tick.ogg";
    // comparing the full name rules that out.
    if (!file || file->location.filename() != fileName)
        return NO_SOUND;
    // Counting up first makes 1 the first id, so no sound gets `NO_SOUND`.
    m_Sounds[++m_LastId] = assets.Load(*file).As<AudioClip>()->Decode();
    return m_LastId;
}

void SoundPool::Play(int soundId, const VoiceSettings& settings, int priority) {
    const auto found = m_Sounds.find(soundId);
    // MakeRoom comes last because it may stop another sound. The rate test also refuses NaN.
    if (found == m_Sounds.end() || !(settings.rate > 0) || !MakeRoom(priority))
        return;
    const Mixer::VoiceId voice = Service<Mixer>().Play(found->second, settings);
    m_Streams.push_back({voice, soundId, priority, Now() + MillisecondsOf(*found->second, settings)});
}

bool SoundPool::MakeRoom(int priority) {
    std::erase_if(m_Streams, [](const Stream& stream) { return stream.endsAt <= Now(); });
    if (std::ssize(m_Streams) < m_MostStreams)
        return true;
    // Streams are added at the end and the first minimum is taken, hence the oldest. With
    // priorities 2, 1, 1 a new 1 replaces the middle one, while a new 0 is refused.
    const auto weakest = std::ranges::min_element(m_Streams, {}, &Stream::priority);
    if (weakest->priority > priority)
        return false;
    Service<Mixer>().Stop(weakest->voice);
    m_Streams.erase(weakest);
    return true;
}

void SoundPool::Unload(int soundId) {
    for (const Stream& stream : m_Streams) {
        if (stream.soundId == soundId)
            Service<Mixer>().Stop(stream.voice);
    }
    std::erase_if(m_Streams, [&](const Stream& stream) { return stream.soundId == soundId; });
    m_Sounds.erase(soundId);
}

} // namespace GameLogic
