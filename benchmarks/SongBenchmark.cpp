#include <algorithm>
#include <cmath>

#include "BenchmarkGame.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/notes/MusicConfigReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/audio/AudioManager.h"

// Listens to what the mixer plays through a whole battle with two pauses, and finds where in the song each stretch
// of it lies. The song should be where the battle clock says, and its seeks should not be heard.

namespace GameLogic {
namespace {

using namespace Engine;

constexpr int RATE = Mixer::SAMPLE_RATE;
/// Stretches of this many samples are looked up in the song one by one.
constexpr int STRETCH = 1024;
/// How far from where the clock says a stretch is looked for.
constexpr int SEARCH = RATE / 100;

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
    bool isAfterPause = false;
};

class Listener {
public:
    Listener(std::span<const float> played, std::span<const float> song) : m_Played(played), m_Song(song) {}

    /// Where the stretch from `start` lies, if it is there at all.
    std::optional<Match> Find(std::int64_t start, double songPosition) const {
        const auto expected = static_cast<std::int64_t>(std::llround(songPosition));
        if (start + STRETCH > std::ssize(m_Played) || expected - SEARCH < 0 ||
            expected + SEARCH + STRETCH > std::ssize(m_Song))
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
            return std::nullopt;
        return Residue(heard, m_Song.subspan(expected + bestLag, STRETCH), bestLag);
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
        float step = 0;
        for (std::size_t i = 1; i < heard.size(); ++i) {
            const float residue = heard[i] - gain * song[i];
            const float before = heard[i - 1] - gain * song[i - 1];
            step = std::max(step, std::abs(residue - before));
        }
        return {lag, gain, step};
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
    std::vector<float> song;
};

/// A battle with two pauses and a stalled frame, played flawlessly to its end.
Recording RecordABattle() {
    BenchmarkGame game;
    // Only the song is heard, and never loud enough for the limiter to turn it down.
    game.Play("set GameConfig/EffectVolume 0\nset GameConfig/MusicVolume 80");
    Recording recording;
    std::vector<float> played;
    const std::int64_t firstSample = Service<Mixer>().sampleClock();
    game.host().speaker = [&](std::span<const float> stereo) {
        played.insert(played.end(), stereo.begin(), stereo.end());
    };

    bool hasPaused = false;
    const StageBattleComponent& stage = StageBattleComponent::instance();
    FrameLoop::On(FramePhase::FrameEnd).Add([&] {
        const AudioSource& song = *AudioManager::instance().bgm();
        hasPaused = hasPaused || stage.isPause();
        if (!stage.isInGame || stage.isPause() || !song.isPlaying() || song.mute())
            return;
        const double seconds = stage.timeFromMusicStart() + MusicConfigReader::Instance().floatDelay - stage.offset();
        recording.readings.push_back(
            {Mixer::SampleAt(game.host().now()) - firstSample, seconds * song.clip()->frequency(), hasPaused});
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

/// Each stretch of the recording that the clock speaks for, found in the song.
std::vector<Match> MatchStretches(const Recording& recording) {
    const Listener listener(recording.heard, recording.song);
    const std::vector<Reading>& readings = recording.readings;
    std::vector<Match> matches;
    std::size_t reading = 0;
    for (std::int64_t start = 0; start + STRETCH < std::ssize(recording.heard); start += STRETCH) {
        while (reading + 1 < readings.size() && readings[reading + 1].played <= start)
            ++reading;
        const Reading& at = readings[reading];
        // The clock is read once a frame, and nothing is said of a stretch that a pause cuts short.
        const bool isCut = reading + 1 < readings.size() && readings[reading + 1].played > start + RATE / 10;
        if (at.played > start || isCut)
            continue;
        std::optional<Match> match = listener.Find(start, at.song + static_cast<double>(start - at.played));
        if (match) {
            match->isAfterPause = at.isAfterPause;
            matches.push_back(*match);
        }
    }
    return matches;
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
        const std::vector<Match> matches = MatchStretches(recording);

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
    }
}

BENCHMARK(TheSongOnTheBattleClock)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace GameLogic
