// The battle clock, and keeping the song on it.

#include <filesystem>

#include "actors/stage/GameSceneMainController.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicConfigReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/input/Stopwatch.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/AssetsUtils.h"
#include "foundation/utils/StringUtils.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {

namespace {

// Looks the source up again on each use, so callers hold no copy of the manager's pointer.
AudioSource& Song() {
    return *AudioManager::instance().bgm();
}

/// A chart author's own song lies in the content's folder "music", or beside the chart.
Ref<AudioClip> LoadLooseSong(const std::string& fileName) {
    // A file in "music" wins over one of the same name in "map".
    for (const char* folder : {"music", "map"}) {
        const auto file = std::filesystem::path(AssetsUtils::streamingPathServer()) / folder / fileName;
        // With an error code, a path that can't be examined counts as no file and doesn't throw.
        if (std::error_code error; !std::filesystem::is_regular_file(file, error))
            continue;
        Ref<AudioClip> clip;
        Guarded("Loading the chart's song", [&] { clip = AudioClip::LoadFile(file); });
        // The search ends at the first file found. If loading it leaves the clip null, "map" isn't
        // tried, and `LoadSong` goes on to the asset bundles.
        return clip;
    }
    return nullptr;
}

Ref<AudioClip> LoadSong(std::string name) {
    const Ref<iBMSCManager::BMS>& chart = MusicConfigReader::Instance().bms;
    if (chart && GameSceneMainController::isEditorMode()) {
        const std::string fileName = chart->Header("WAV10").value_or(name);
        // The name becomes part of a path, so one that fails this check ends the load without
        // trying the bundles.
        if (!IsSafeFileName(fileName))
            return nullptr;
        if (const Ref<AudioClip> clip = LoadLooseSong(fileName))
            return clip;
        // Bundles know the song without its extension: "song.ogg" is looked up as "song".
        name = StringUtils::BeginBefore(fileName, '.');
    }
    return AssetBundleManager::instance().LoadFromName<AudioClip>(name);
}

} // namespace

int StageBattleComponent::realTimeTick() const {
    return RoundToInt(static_cast<float>(GameGlobal::stopwatch().elapsedMilliseconds()));
}

// Both times are in milliseconds: a tick of 2500 with a start of 500 gives 2 seconds.
float StageBattleComponent::timeFromMusicStart() const {
    return static_cast<float>(realTimeTick() - musicStartTime) / 1000;
}

bool StageBattleComponent::PlayMusic(const std::string& music) {
    const Ref<AudioClip> clip = LoadSong(music);
    if (!clip) {
        Log::Error("The stage's song \"{}\" can't be loaded", music);
        return false;
    }
    AudioManager::instance().PlayBGM(clip);
    return true;
}

void StageBattleComponent::ScheduleSong() {
    m_Offset = (PlayerData::Get<int>("GameConfig/Offset") * 0.001_dec).ToFloat();
    const auto playFromTop = [] {
        // `Load` left the song running muted, so it must be stopped and unmuted before it plays
        // from the top.
        Song().Stop();
        Song().setMute(false);
        Song().Play();
    };
    // The converter's delay is the lead-in as a negative number.
    const Decimal wait = Decimal::FromFloat(m_Offset) - MusicConfigReader::Instance().delay;
    // An offset of 30 ms and a delay of -2 s give 0.03 + 2 = 2.03 s of waiting.
    m_DelayStartCoroutine = CoroutineManager::instance().Delay(playFromTop, wait);
}

std::optional<int> StageBattleComponent::SongPosition() const {
    const Ref<AudioClip>& clip = Song().clip();
    if (!clip)
        return std::nullopt;
    // Undoes the wait of `ScheduleSong`: with a delay of -2 and an offset of 0.03, the clock's
    // 3.03 s is 1 s into the song. In a clip of 100 s and 4,410,000 samples that is sample 44,100.
    const float seconds = timeFromMusicStart() + MusicConfigReader::Instance().floatDelay - m_Offset;
    const int sample = RoundToInt(seconds / clip->length() * static_cast<float>(clip->samples()));
    // The lead-in gives a negative sample, and a clock past the end gives one beyond the clip.
    // Neither is a position to seek to.
    if (sample < 0 || sample >= clip->samples())
        return std::nullopt;
    return sample;
}

void StageBattleComponent::FixedOffset(const Callback& callback) const {
    // The sample is fixed before the callback runs, so nothing the callback does changes the
    // target. Outside the song the callback doesn't run at all.
    const std::optional<int> sample = SongPosition();
    if (!sample)
        return;
    if (callback)
        callback();
    Song().setTimeSamples(*sample);
}

/// During the lead-in the song stays as it is: its delayed start is still to come.
void StageBattleComponent::ResumeSong() const {
    if (!SongPosition())
        return;
    Song().setMute(false);
    Song().Play();
    FixedOffset();
}

float StageBattleComponent::GetTimeProgress() const {
    const AudioSource& song = Song();
    // `Load` mutes the song until its delayed start, so progress stays at 0 through the lead-in.
    if (!song.clip() || !song.isPlaying() || song.mute())
        return 0;
    return timeFromMusicStart() / song.clip()->length();
}

} // namespace GameLogic
