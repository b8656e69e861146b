/*
 * Splits the desktop game over two threads. The constructor opens the window; `Run` then hands the
 * OpenGL context to a new thread that draws frames in `RunFrames`, while the calling thread waits
 * on events. Work crosses over as jobs, `m_ToGame` and `m_ToWindow` each being emptied by the
 * thread it is named for. `m_IsRunning` tells the window's thread when the game has ended.
 */
#include "engine/platform/desktop/DesktopHost.h"

#include <chrono>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/AudioDevice.h"
#include "engine/platform/desktop/DesktopSystem.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;

GlWindow OpenWindow(const DesktopOptions& options) {
    // With no display SDL falls back on a driver that shows nothing, where the game would run unseen for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint, which SDL also reads from the environment, means that the unseen driver was asked
    // for.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw Error("There is no display to open a window on");

    const Uint32 fullscreen = options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    return {options.title.c_str(), options.width, options.height,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen};
}

} // namespace

DesktopHost::DesktopHost(const DesktopOptions& options) : m_Video(SDL_INIT_VIDEO), m_Window(OpenWindow(options)) {
    // Otherwise SDL would report a finger as a mouse too, and one press would arrive as two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetWindowMinimumSize(m_Window.handle(), MIN_WIDTH, MIN_HEIGHT);
    SDL_StopTextInput(); // An input method would take the lane keys for itself.
    SDL_EnableScreenSaver();

    Service<Device>() = DescribeDesktop();
    PostScreenSize();
    // No game thread runs yet, so this sizes the `Screen` before the first frame reads it.
    m_ToGame.Deliver();
}

void DesktopHost::Run() {
    // Set before the audio and game threads start, since both read it through `now` without a
    // lock.
    m_StartCount = SDL_GetPerformanceCounter();
    std::optional<AudioDevice> audio;
    try {
        audio.emplace(Service<Mixer>(), [this] { return now(); });
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }

    m_Window.ReleaseContext();
    // Set before the thread starts. Later, it could overwrite the false of a game that ended at
    // once, and `WaitOnEvents` would never return.
    m_IsRunning = true;
    std::exception_ptr failure;
    std::thread game([&] {
        try {
            RunFrames(audio.has_value());
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is carried
            // over and thrown again after the join.
            failure = std::current_exception();
        }
        m_Window.ReleaseContext();
        m_IsRunning = false;
    });
    WaitOnEvents();
    game.join();
    if (failure)
        std::rethrow_exception(failure);
}

Microseconds DesktopHost::now() const {
    const auto count = static_cast<double>(SDL_GetPerformanceCounter() - m_StartCount);
    return static_cast<Microseconds>(count * 1e6 / static_cast<double>(SDL_GetPerformanceFrequency()));
}

void DesktopHost::RunFrames(bool hasAudio) {
    m_Window.TakeContext();
    SDL_GL_SetSwapInterval(1);
    // Local to this function, so that it is made and destroyed while the context is current on
    // this thread.
    GlRenderer renderer;
    const Application& application = Service<Application>();
    const Screen& screen = Service<Screen>();

    Microseconds nextFrame = now();
    while (!application.isQuitting()) {
        std::this_thread::sleep_for(std::chrono::microseconds(nextFrame - now()));
        m_ToGame.Deliver();
        const Microseconds frameTime = now();
        // At 60 frames a second the step is 16,666. A frame due at 100,000 that starts at 100,200
        // puts the next at 116,666, so small delays do not add up. One that starts at 150,000 puts
        // it at 150,000: missed frames are dropped, not caught up.
        nextFrame = std::max(frameTime, nextFrame + 1'000'000 / application.targetFrameRate());

        // With no device there is no `Fill` to tell the mixer the time, so each frame moves it on,
        // in milliseconds.
        if (!hasAudio)
            Service<Mixer>().SkipTo(frameTime / 1000);
        FrameLoop::RunFrame(static_cast<double>(frameTime) / 1e6);
        renderer.DrawFrame(screen.width(), screen.height());
        SDL_GL_SwapWindow(m_Window.handle());
        UpdateScreenSaver();
    }
}

void DesktopHost::UpdateScreenSaver() {
    if (m_IsScreenKeptOn == Service<Application>().isScreenKeptOn())
        return;
    m_IsScreenKeptOn = !m_IsScreenKeptOn;
    m_ToWindow.Post(m_IsScreenKeptOn ? SDL_DisableScreenSaver : SDL_EnableScreenSaver);
}

DateTime DesktopHost::localTime() const {
    return ReadWallClock();
}

void DesktopHost::OpenAddress(const std::string& address) {
    m_ToWindow.Post([this, address] {
        // SDL hands the address to the opener as one argument, with no shell in between.
        if (SDL_OpenURL(address.c_str()) != 0)
            m_ToGame.Post([address] { Log::Error("No program would open {}", address); });
    });
}

} // namespace Engine
