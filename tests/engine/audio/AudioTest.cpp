/*
 * Plays a known sine tone through AudioSource and Mixer and compares what the host's speaker
 * receives with the tone computed for the same sample. Listen must run before any sound is
 * rendered, because the helpers take an index into the recorded channels as the mixer's sample
 * number. Expected positions are given as functions from sample to seconds, which lets one helper
 * measure seeks, resampling and repeats alike. Tests that don't listen check the reported time,
 * level and playing state, or drive the mixer by hand.
 */
#include <fstream>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundWriter.h"
#include "engine/core/Errors.h"
#include "engine/core/Service.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr int RATE = Mixer::SAMPLE_RATE;

float Tone(double seconds) {
    return static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 221 * seconds));
}

/// The most that the tone moves from one sample to the next.
constexpr float TONE_SLOPE = 0.5 * 2 * std::numbers::pi * 221 / RATE;

class AudioTest : public EngineTest {
protected:
    // Length and rate are part of the file name, so different tones in one test don't overwrite
    // each other. The writer is a temporary, destroyed before the file is loaded.
    Ref<AudioClip> MakeTone(double seconds, int rate = RATE) {
        const std::filesystem::path file = folder() / fmt::format("tone-{}-{}.wav", seconds, rate);
        std::vector<float> stereo;
        for (int i = 0; i < seconds * rate; ++i)
            stereo.insert(stereo.end(), 2, Tone(static_cast<double>(i) / rate));
        SoundWriter(file, rate).Write(stereo);
        return AudioClip::LoadFile(file);
    }

    // The speaker gets left and right samples in turn, so even indices go left and odd ones right.
    void Listen() {
        host().speaker = [this](std::span<const float> stereo) {
            for (size_t i = 0; i < stereo.size(); i += 2) {
                m_Left.push_back(stereo[i]);
                m_Right.push_back(stereo[i + 1]);
            }
        };
    }

    /// The largest difference from the tone in what was heard from one moment to another.
    float ErrorFromTone(Milliseconds from, Milliseconds to, const std::function<double(int)>& secondsAtSample) {
        // The range is half open, and at() throws if less was heard than is asked for.
        float error = 0;
        for (int i = Mixer::SampleAt(from); i < Mixer::SampleAt(to); ++i)
            error = std::max(error, std::abs(m_Left.at(i) - Tone(secondsAtSample(i))));
        return error;
    }

    // A click is a jump between neighbouring samples, so it shows up as a step well above
    // TONE_SLOPE.
    float SteepestStep() const {
        float step = 0;
        for (size_t i = 1; i < m_Left.size(); ++i)
            step = std::max(step, std::abs(m_Left[i] - m_Left[i - 1]));
        return step;
    }

    // Initialised after the EngineTest base is constructed, which creating objects may rely on.
    Handle<AudioSource> m_Source = GameObject::Create("Source")->AddComponent<AudioSource>();
    std::vector<float> m_Left;
    std::vector<float> m_Right;
};

TEST_F(AudioTest, ASeekLandsOnItsSampleAsOfTheClockThoughTheMixerIsAhead) {
    Listen();
    m_Source->setClip(MakeTone(2));
    m_Source->Play();
    host().RunUntil(210);
    // The engine's clock lags behind the host here, and the seek counts from the engine's clock.
    const Milliseconds moment = Service<Clock>().now();
    ASSERT_LT(moment, host().now());

    m_Source->setTimeSamples(54321);
    EXPECT_EQ(m_Source->timeSamples(), 54321);
    host().RunUntil(400);

    // The sample at "moment" maps to 54321, the next to 54322. Measuring begins at 220 to leave
    // the change some time to blend in. One whole sample of offset would cause an error near
    // TONE_SLOPE, so a tenth of it demands better than that.
    const auto expected = [&](int sample) { return (54321.0 + sample - Mixer::SampleAt(moment)) / RATE; };
    EXPECT_LT(ErrorFromTone(220, 400, expected), TONE_SLOPE / 10);
}

TEST_F(AudioTest, SeeksWithinTheJitterChangeNothingAndNoOtherChangeClicks) {
    Listen();
    m_Source->setClip(MakeTone(3));
    m_Source->Play();
    // These seeks miss the true position by at most 80 samples and must leave the tone running as
    // if they had not been made.
    for (const int jitter : {0, 40, -40, 80, -80}) {
        host().RunUntil(host().now() + 100);
        m_Source->setTimeSamples(Mixer::SampleAt(Service<Clock>().now()) + jitter);
    }
    host().RunUntil(600);
    EXPECT_LT(ErrorFromTone(10, 600, [](int sample) { return 1.0 * sample / RATE; }), TONE_SLOPE / 10);

    const std::function<void()> changes[] = {
        [&] { m_Source->setTimeSamples(m_Source->timeSamples() + 100); }, // Half a wave: the worst case.
        [&] { m_Source->setTimeSamples(7777); },
        [&] { m_Source->Pause(); },
        [&] { m_Source->Play(); },
        [&] { m_Source->setMute(true); },
        [&] { m_Source->setMute(false); },
        [&] { m_Source->Stop(); },
    };
    for (const auto& change : changes) {
        change();
        // 53 ms is about 11.7 waves of the tone, so successive changes meet it at different
        // phases.
        host().RunUntil(host().now() + 53);
    }
    EXPECT_LT(SteepestStep(), TONE_SLOPE * 1.3f);
    EXPECT_EQ(m_Left.back(), 0);
}

TEST_F(AudioTest, ResamplesAndPansAndRepeats) {
    Listen();
    // At double rate the one-second clip lasts half a second, and one repeat fills the second up
    // to RATE. A second holds 221 whole waves, so the repeat joins on without a jump and one
    // formula covers both passes.
    Service<Mixer>().Play(MakeTone(1, 16000)->Decode(), {.leftVolume = 1, .rightVolume = 0, .rate = 2, .repeats = 1});
    host().RunUntil(1100);

    EXPECT_LT(ErrorFromTone(1, 999, [](int sample) { return 2.0 * sample / RATE; }), 0.002f);
    EXPECT_THAT(std::span(m_Left).subspan(RATE + 1), testing::Each(0));
    EXPECT_THAT(m_Right, testing::Each(0));
}

TEST_F(AudioTest, ALoudMixIsTurnedDownRatherThanClipped) {
    Listen();
    const Ref<AudioClip> tone = MakeTone(0.5);
    // Six tones with a peak of 0.5 add up to 3. Turned down to a peak of 1, the mix is twice the
    // tone; clipping would flatten its crests instead.
    for (int i = 0; i < 6; ++i)
        m_Source->PlayOneShot(tone);
    host().RunUntil(400);

    EXPECT_LE(std::ranges::max(m_Left), 1);
    float distortion = 0;
    for (int i = Mixer::SampleAt(10); i < std::ssize(m_Left); ++i)
        distortion = std::max(distortion, std::abs(m_Left[i] - 2 * Tone(1.0 * i / RATE)));
    EXPECT_LT(distortion, 0.05f);
}

TEST_F(AudioTest, ASongFollowsTheClockWithNobodyListening) {
    m_Source->setClip(MakeTone(1));
    m_Source->Play();
    RunFor(0.25);
    // The level is a root mean square: 0.5 / √2 is about 0.35.
    EXPECT_NEAR(m_Source->level(), 0.35f, 0.02f);
    m_Source->Pause();
    RunFor(2);
    EXPECT_FALSE(m_Source->isPlaying());

    m_Source->setMute(true);
    m_Source->Play();
    RunFor(0.25);
    // 0.25 s before the pause and 0.25 s after it; the 2 s in between don't count, and muting
    // doesn't stop the time.
    EXPECT_EQ(m_Source->time(), 0.5f);
    EXPECT_EQ(m_Source->level(), 0);

    m_Source->setLoop(true);
    // 0.5 + 1.25 = 1.75, which wraps to 0.75 in a clip of one second. Without the loop, another
    // 0.25 s reaches the end.
    RunFor(1.25);
    m_Source->setLoop(false);
    EXPECT_EQ(m_Source->time(), 0.75f);
    RunFor(0.25);
    EXPECT_FALSE(m_Source->isPlaying());
}

TEST_F(AudioTest, AOneShotPlaysOnceOnALoopingSourceAndEndsWithItsObject) {
    Listen();
    m_Source->setLoop(true);
    m_Source->PlayOneShot(MakeTone(0.1));
    EXPECT_TRUE(m_Source->isPlaying());
    host().RunUntil(150);
    EXPECT_FALSE(m_Source->isPlaying());
    EXPECT_EQ(m_Left.back(), 0);

    m_Source->PlayOneShot(MakeTone(1));
    host().RunUntil(200);
    EXPECT_NE(m_Left.back(), 0);
    m_Source->gameObject().SetActive(false);
    host().RunUntil(220);
    EXPECT_FALSE(m_Source->isPlaying());
    EXPECT_EQ(m_Left.back(), 0);
}

TEST_F(AudioTest, TheSampleClockRidesOutADeviceThatDriftsAndAsksInBursts) {
    Mixer& mixer = Service<Mixer>();
    std::vector<float> buffer(2 * Mixer::BUFFER_SAMPLES);
    std::vector<double> leads;
    for (int burst = 0; burst < 2000; ++burst) {
        // The device takes four buffers at a time, 0.05% slower than their length. Uncorrected,
        // 2000 bursts would add up to a drift of four whole buffers.
        const double seconds = 0.3 + burst * 4.0 * Mixer::BUFFER_SAMPLES / RATE * 1.0005;
        for (int i = 0; i < 4; ++i) {
            mixer.FollowHostClock(static_cast<Microseconds>(seconds * 1e6));
            mixer.Render(buffer);
        }
        leads.push_back(static_cast<double>(mixer.sampleClock()) / RATE - seconds);
    }
    // The first 200 bursts are left out as time to settle.
    const auto [least, most] = std::ranges::minmax(std::span(leads).subspan(200));
    EXPECT_LT(most - least, 0.001);
    EXPECT_LT(most, 0.03);
}

TEST_F(AudioTest, RefusesAFileThatIsNoSound) {
    std::ofstream(folder() / "song.ogg") << "OggS, and nothing more";
    EXPECT_THROW(AudioClip::LoadFile(folder() / "song.ogg"), ContentError);
    EXPECT_THROW(AudioClip::LoadFile(folder() / "absent.ogg"), ContentError);
}

} // namespace
} // namespace Engine
