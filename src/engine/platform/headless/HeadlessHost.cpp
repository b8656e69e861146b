/*
 * Drives the game's frame loop on a clock that is a mere count of microseconds, moved on by the
 * calls made here. Running a frame, running up to a moment and stalling all go through
 * `PassTimeTo`, which advances the count and then brings the mixer level with it, so a frame's
 * sound time has passed before the frame runs. Drawing stands apart: the hidden window and its
 * renderer are made at the first draw or shot, and kept.
 */
#include "engine/platform/headless/HeadlessHost.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Sdl.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

namespace {

TimeSpan TimeSinceStart() {
    // The clock counts milliseconds, hence the ticks in a thousandth of a second. It is the game's
    // clock, not `m_Now`, so the local time does not move during a stall.
    return TimeSpan(Service<Clock>().now() * (TimeSpan::TICKS_PER_SECOND / 1000));
}

} // namespace

// Members are built in this order and destroyed in reverse: the window needs SDL's video, and the
// renderer needs the window's context.
struct HeadlessHost::Offscreen {
    SdlSystem video{SDL_INIT_VIDEO};
    GlWindow window{"", Service<Screen>().width(), Service<Screen>().height(), SDL_WINDOW_HIDDEN};
    GlRenderer renderer;
};

HeadlessHost::HeadlessHost(const HeadlessOptions& options) : m_Options(options) {
    Service<Screen>().Resize(options.width, options.height);
    Service<Device>().language = options.language;
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::RunFrame() {
    PassTimeTo(nextFrame());
    // After a long stall the frame runs late, and the next is counted from it, so missed frames
    // are not made up for.
    m_LastFrame = m_Now;
    FrameLoop::RunFrame(static_cast<double>(m_Now) / 1e6);
}

void HeadlessHost::RunUntil(Milliseconds moment) {
    // A frame due at `moment` itself is left for later. At 60 frames a second the first is due at
    // 16667 µs, which counts as 16 ms: `RunUntil(16)` leaves it, `RunUntil(17)` runs it.
    while (nextFrameTime() < moment && !Service<Application>().isQuitting())
        RunFrame();
    PassTimeTo(moment * 1000);
}

void HeadlessHost::Stall(Milliseconds duration) {
    PassTimeTo(m_Now + duration * 1000);
}

HeadlessHost::Offscreen& HeadlessHost::offscreen() {
    if (!m_Offscreen) {
        // SDL reads the driver hint when video starts, so it comes before `Offscreen` is built.
        // The override priority beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_Offscreen = std::make_unique<Offscreen>();
    }
    return *m_Offscreen;
}

int HeadlessHost::DrawFrame(bool waitsForPictures) {
    const Screen& screen = Service<Screen>();
    GlRenderer& renderer = offscreen().renderer;
    renderer.DrawFrame(screen.width(), screen.height(), waitsForPictures);
    renderer.Finish();
    return renderer.drawCalls();
}

void HeadlessHost::SaveShot(const std::filesystem::path& file) {
    const Screen& screen = Service<Screen>();
    offscreen().renderer.SaveShot(file, screen.width(), screen.height());
}

DateTime HeadlessHost::localTime() const {
    return m_Options.startTime + TimeSinceStart();
}

void HeadlessHost::OpenAddress(const std::string& address) {
    onAddressOpened.Raise(address);
}

Microseconds HeadlessHost::nextFrame() const {
    const int rate = m_Options.frameRate > 0 ? m_Options.frameRate : Service<Application>().targetFrameRate();
    // Half the rate is added to round to the nearest microsecond: 60 gives 1000030 / 60 = 16667.
    return std::max(m_Now, m_LastFrame + (1'000'000 + rate / 2) / rate);
}

void HeadlessHost::PassTimeTo(Microseconds moment) {
    m_Now = std::max(m_Now, moment);
    Mixer& mixer = Service<Mixer>();
    if (!speaker) {
        mixer.SkipTo(now());
        return;
    }
    // Goes round until the mixer's sample clock has caught up, in pieces of at most
    // `BUFFER_SAMPLES`, with two floats to a sample for left and right.
    while (const std::int64_t due = Mixer::SampleAt(now()) - mixer.sampleClock()) {
        m_SoundBuffer.resize(2 * std::min<std::int64_t>(due, Mixer::BUFFER_SAMPLES));
        mixer.Render(m_SoundBuffer);
        speaker(m_SoundBuffer);
    }
}

} // namespace Engine
