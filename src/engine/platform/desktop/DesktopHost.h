#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "engine/input/Touch.h"
#include "engine/platform/Host.h"
#include "engine/platform/Sdl.h"
#include "engine/platform/desktop/Mailbox.h"

union SDL_Event;

namespace Engine {

struct DesktopOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
};

/// A window, the audio device, touch, mouse and keys, in real time.
///
/// While it runs, the calling thread does nothing but wait on the window's events, so each is stamped as it arrives
/// even when a frame is slow or waits for the display. The whole game runs on one other thread; the two talk only
/// through their mailboxes.
class DesktopHost : public Host {
public:
    /// Opens the window. Throws an Error when there is no display.
    explicit DesktopHost(const DesktopOptions& options);

    /// Runs frames until the game quits or the window is closed. With no audio device the game runs silently.
    void Run();

    DateTime localTime() const override;
    void OpenAddress(const std::string& address) override;

private:
    /// Since `Run` began. Any thread may ask.
    Microseconds now() const;

    // On the game's thread.
    void RunFrames(bool hasAudio);
    void UpdateScreenSaver();

    // On the window's thread.
    void WaitOnEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    /// `place` is a fraction of the window, from its upper left corner.
    void PostTouch(TouchEvent::Kind kind, int fingerId, Vec2 place);
    void PostScreenSize();

    SdlSystem m_Video;
    GlWindow m_Window;
    std::uint64_t m_StartCount = 0;
    Mailbox m_ToGame;
    Mailbox m_ToWindow;
    std::atomic<bool> m_IsRunning = false;
    bool m_IsScreenKeptOn = false;
};

} // namespace Engine
