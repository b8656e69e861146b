#include <algorithm>
#include <cmath>
#include <filesystem>

#include "BenchmarkGame.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/notes/MusicConfigReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/audio/AudioManager.h"

// Listens to what the mixer plays through a whole battle with two pauses, and finds where in the song each stretch
// of it lies. The song should be where the battle clock says, its seeks should not be heard, and nothing else should
// be: the player has turned the effects off.

namespace GameLogic {
namespace {

using namespace Engine;

constexpr int RATE = Mixer::SAMPLE_RATE;
/// Stretches of this many samples are looked up in the song one by one.
constexpr int STRETCH = 1024;
/// How far from where the clock says a stretch is looked for.
constexpr int SEARCH = RATE / 100;
/// Decibels beside the song: the effects are off, and nothing else should play. An effect at a thousandth of full
/// volume would come to about -50, and a silent mix leaves rounding at about -140.
constexpr double MOST_HEARD_BESIDES_THE_SONG = -90;

/// Mono, from -1 to 1.
std::vector<float> Mono(std::span<const float> stereo) {
    std::vector<float> mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

std::vector<float> Mono(const Sound& sound) {
    const int channels = sound.format.channels;
    std::vector<float> mono(sound.values.size() / channels);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += static_cast<float>(sound.values[i * channels + channel]) / 32768;
        mono[i] = sum / static_cast<float>(channels);
    }
    return mono;
}

/// When, in samples of the output, the song should have been at which of its samples.
struct Reading {
    std::int64_t played;
    double song;
    bool isAfterPause;
};

/// A stretch of the output, found in the song.
struct Match {
    int lag;    ///< Samples later in the song than the clock says.
    float gain; ///< The song's volume in the output.
    float step; ///< The largest jump from one sample to the next that the song at that volume does not explain.
    float rest; ///< The mean square of what the song at that volume does not explain.
    bool isAfterPause = false;
};

/// A stretch of the output that the clock speaks for.
struct Hearing {
    std::optional<Match> match; ///< None when the song is not in it.
    float rest;                 ///< What the song does not explain, as `Match::rest`: all of it when it is not there.
};

float MeanSquare(std::span<const float> values) {
    double sum = 0;
    for (const float value : values)
        sum += value * value;
    return static_cast<float>(sum / static_cast<double>(values.size()));
}

class Listener {
public:
    Listener(std::span<const float> played, std::span<const float> song) : m_Played(played), m_Song(song) {}

    /// Where the stretch from `start` lies, if it is there at all. Nothing is said when the song's position is too
    /// near either of its ends to be looked for.
    std::optional<Hearing> Find(std::int64_t start, double songPosition) const {
        const auto expected = static_cast<std::int64_t>(std::llround(songPosition));
        if (expected - SEARCH < 0 || expected + SEARCH + STRETCH > std::ssize(m_Song))
            return std::nullopt;
        const std::span<const float> heard = m_Played.subspan(start, STRETCH);
        double best = 0;
        int bestLag = 0;
        for (int lag = -SEARCH; lag <= SEARCH; ++lag) {
            const double score = Likeness(heard, m_Song.subspan(expected + lag, STRETCH));
            if (score > best) {
                best = score;
                bestLag = lag;
            }
        }
        if (best < 0.9)
            return Hearing{std::nullopt, MeanSquare(heard)};
        const Match match = Residue(heard, m_Song.subspan(expected + bestLag, STRETCH), bestLag);
        return Hearing{match, match.rest};
    }

private:
    static double Likeness(std::span<const float> a, std::span<const float> b) {
        double ab = 0;
        double aa = 0;
        double bb = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            ab += a[i] * b[i];
            aa += a[i] * a[i];
            bb += b[i] * b[i];
        }
        return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
    }

    static Match Residue(std::span<const float> heard, std::span<const float> song, int lag) {
        double heardSong = 0;
        double songSong = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            heardSong += heard[i] * song[i];
            songSong += song[i] * song[i];
        }
        const auto gain = static_cast<float>(heardSong / songSong);
        std::vector<float> residues(heard.size());
        for (std::size_t i = 0; i < heard.size(); ++i)
            residues[i] = heard[i] - gain * song[i];
        float step = 0;
        for (std::size_t i = 1; i < heard.size(); ++i)
            step = std::max(step, std::abs(residues[i] - residues[i - 1]));
        return {lag, gain, step, MeanSquare(residues)};
    }

    std::span<const float> m_Played;
    std::span<const float> m_Song;
};

/// The median jump that a seek of `samples` without a fade would leave in the song at that volume.
float JumpOfABareSeek(std::span<const float> song, int samples, float gain) {
    std::vector<float> jumps;
    for (std::size_t at = RATE; at + samples < song.size(); at += RATE / 10)
        jumps.push_back(std::abs(song[at + samples] - song[at - 1]) * gain);
    std::ranges::nth_element(jumps, jumps.begin() + std::ssize(jumps) / 2);
    return jumps[jumps.size() / 2];
}

/// What the speaker heard, and where the battle clock said the song was.
struct Recording {
    std::vector<float> heard;
    std::vector<Reading> readings;
    /// In samples of the output, from the first frame of a pause to the last.
    std::vector<std::pair<std::int64_t, std::int64_t>> pauses;
    std::vector<float> song;
};

/// A player who has turned the effects off and the music down, and saved that, in an earlier game. The title hands
/// the saved volumes to the mixer when the next game starts.
void SaveQuietVolumes(const std::filesystem::path& savesFolder) {
    BenchmarkGame game(savesFolder);
    // Only the song is heard, and never loud enough for the limiter to turn it down.
    game.Play("set GameConfig/EffectVolume 0\nset GameConfig/MusicVolume 80\nraise Game/Save\nwait 0.1");
}

/// A battle with two pauses and a stalled frame, played flawlessly to its end.
Recording RecordABattle() {
    const SavesFolder savesFolder;
    SaveQuietVolumes(savesFolder.path());
    BenchmarkGame game(savesFolder.path());
    Recording recording;
    std::vector<float> played;
    const std::int64_t firstSample = Service<Mixer>().sampleClock();
    game.host().speaker = [&](std::span<const float> stereo) {
        played.insert(played.end(), stereo.begin(), stereo.end());
    };

    bool hasPaused = false;
    bool wasPaused = false;
    const StageBattleComponent& stage = StageBattleComponent::instance();
    FrameLoop::On(FramePhase::FrameEnd).Add([&] {
        const AudioSource& song = *AudioManager::instance().bgm();
        const std::int64_t sample = Mixer::SampleAt(game.host().now()) - firstSample;
        hasPaused = hasPaused || stage.isPause();
        if (stage.isPause()) {
            if (!wasPaused)
                recording.pauses.emplace_back(sample, sample);
            recording.pauses.back().second = sample;
        }
        wasPaused = stage.isPause();
        if (!stage.isInGame || stage.isPause() || !song.isPlaying() || song.mute())
            return;
        const double seconds = stage.timeFromMusicStart() + MusicConfigReader::Instance().floatDelay - stage.offset();
        recording.readings.push_back({sample, seconds * song.clip()->frequency(), hasPaused});
    });
    game.EnterBattle();
    game.Play(
        "perform 20000\nstall 1\nperform 40000\npress Escape\nwait 2\npress Escape\n"
        "until event Battle/OnResume\nperform 80000\npress Escape\nwait 5\npress Escape\n"
        "until event Battle/OnResume\nperform\nuntil event Battle/OnVictory");
    recording.heard = Mono(played);
    const Ref<AudioClip>& clip = AudioManager::instance().bgm()->clip();
    if (clip->frequency() == RATE)
        recording.song = Mono(*clip->Decode());
    return recording;
}

/// What was heard in the stretches of the recording that the clock speaks for, and in those of the pauses.
struct Heard {
    std::vector<Match> matches;
    /// What the song does not explain in each stretch, as `Match::rest`, by its first sample. In a pause, once the
    /// song has faded out, that is all that was heard; a stretch in which the song fades back in says nothing.
    std::vector<std::pair<std::int64_t, float>> rests;
};

/// Samples of the output that the song takes to fade out or in as a pause begins or ends.
constexpr int PAUSE_FADE = RATE / 20;

bool IsInAPause(const Recording& recording, std::int64_t start) {
    return std::ranges::any_of(recording.pauses, [start](const auto& pause) {
        return start >= pause.first + PAUSE_FADE && start + STRETCH <= pause.second;
    });
}

bool IsBackFromAPause(const Recording& recording, std::int64_t start) {
    return std::ranges::any_of(recording.pauses, [start](const auto& pause) {
        return start >= pause.second && start < pause.second + PAUSE_FADE;
    });
}

/// Whether the clock was read all through the stretch from `start`, `readings[last]` being the last reading before
/// it. It is read once a frame, and nothing is said of a stretch that a pause or a stall cuts into.
bool IsSpokenFor(std::span<const Reading> readings, std::size_t last, std::int64_t start) {
    if (readings.empty() || readings[last].played > start)
        return false;
    for (std::size_t i = last; readings[i].played < start + STRETCH; ++i) {
        if (i + 1 == readings.size() || readings[i + 1].played - readings[i].played > RATE / 10)
            return false;
    }
    return true;
}

Heard Listen(const Recording& recording) {
    const Listener listener(recording.heard, recording.song);
    const std::vector<Reading>& readings = recording.readings;
    Heard heard;
    std::size_t reading = 0;
    for (std::int64_t start = 0; start + STRETCH < std::ssize(recording.heard); start += STRETCH) {
        if (IsInAPause(recording, start)) {
            heard.rests.emplace_back(start, MeanSquare(std::span(recording.heard).subspan(start, STRETCH)));
            continue;
        }
        while (reading + 1 < readings.size() && readings[reading + 1].played <= start)
            ++reading;
        if (!IsSpokenFor(readings, reading, start))
            continue;
        const Reading& at = readings[reading];
        const std::optional<Hearing> hearing = listener.Find(start, at.song + static_cast<double>(start - at.played));
        if (!hearing)
            continue;
        if (!IsBackFromAPause(recording, start))
            heard.rests.emplace_back(start, hearing->rest);
        if (hearing->match) {
            heard.matches.push_back(*hearing->match);
            heard.matches.back().isAfterPause = at.isAfterPause;
        }
    }
    return heard;
}

/// Where the loudest sound that the song does not explain is, and how loud it is beside the song, in decibels.
std::pair<std::int64_t, double> LoudestBesidesTheSong(const Heard& heard, std::span<const float> song, float gain) {
    const double songPower = MeanSquare(song) * gain * gain;
    const auto loudest = std::ranges::max_element(heard.rests, {}, &std::pair<std::int64_t, float>::second);
    if (loudest == heard.rests.end())
        return {0, -std::numeric_limits<double>::infinity()};
    return {loudest->first, 10 * std::log10(loudest->second / songPower)};
}

float MedianGain(const std::vector<Match>& matches) {
    std::vector<float> gains;
    for (const Match& match : matches)
        gains.push_back(match.gain);
    std::ranges::nth_element(gains, gains.begin() + std::ssize(gains) / 2);
    return gains[gains.size() / 2];
}

void TheSongOnTheBattleClock(benchmark::State& state) {
    for (auto _ : state) {
        const Recording recording = RecordABattle();
        if (recording.song.empty())
            return state.SkipWithError("The song is not at the mixer's rate");
        const Heard heard = Listen(recording);
        const std::vector<Match>& matches = heard.matches;

        // A stretch in which the song fades, as it does into and out of a pause, shows its fade as a residue.
        const float steadyGain = MedianGain(matches);
        int worstDrift = 0;
        int worstDriftAfterPause = 0;
        float worstStep = 0;
        int fadingCount = 0;
        for (const Match& match : matches) {
            worstDrift = std::max(worstDrift, std::abs(match.lag));
            if (match.isAfterPause)
                worstDriftAfterPause = std::max(worstDriftAfterPause, std::abs(match.lag));
            if (std::abs(match.gain - steadyGain) > 0.01f * steadyGain)
                ++fadingCount;
            else
                worstStep = std::max(worstStep, match.step);
        }
        state.counters["song_seconds"] = static_cast<double>(recording.song.size()) / RATE;
        state.counters["seconds_matched"] = static_cast<double>(matches.size()) * STRETCH / RATE;
        state.counters["ms_worst_drift"] = worstDrift * 1000.0 / RATE;
        state.counters["ms_worst_drift_after_pause"] = worstDriftAfterPause * 1000.0 / RATE;
        state.counters["fading_stretches"] = fadingCount;
        state.counters["worst_unexplained_step"] = worstStep;
        state.counters["step_of_a_bare_5ms_seek"] = JumpOfABareSeek(recording.song, RATE / 200, steadyGain);

        const auto [strayAt, strayDecibels] = LoudestBesidesTheSong(heard, recording.song, steadyGain);
        state.counters["db_loudest_besides_the_song"] = strayDecibels;
        if (strayDecibels > MOST_HEARD_BESIDES_THE_SONG) {
            const std::string error = fmt::format(
                "Something besides the song is heard {:.2f} s into the recording, at "
                "{:.0f} dB",
                static_cast<double>(strayAt) / RATE, strayDecibels);
            return state.SkipWithError(error.c_str());
        }
    }
}

BENCHMARK(TheSongOnTheBattleClock)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace GameLogic
