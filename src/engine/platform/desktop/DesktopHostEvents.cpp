// The window's thread: turns SDL's events into stamped input for the game.

#include <SDL.h>

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/DesktopHost.h"

namespace Engine {
namespace {

using Kind = TouchEvent::Kind;

// Real fingers are numbered from 1 up and keys below 0, so the mouse never shares an id with them.
constexpr int MOUSE_FINGER = 0;
/// An event ends the wait at once. The limit is for the mailbox, and for events that the graphics driver has
/// already read off the display's connection, which wake nobody.
constexpr int LONGEST_WAIT_MS = 1;

// SDL measures y from the top, the game from the bottom: {0.25, 0.25} on a screen of 1280 by 720
// becomes {320, 540}. It reads the `Screen`, which belongs to the game's thread, so call it only
// inside a job for `m_ToGame`.
Vec2 ToPixels(Vec2 place) {
    return Vec2{place.x, 1 - place.y} * Service<Screen>().size();
}

} // namespace

void DesktopHost::WaitOnEvents() {
    while (m_IsRunning) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, LONGEST_WAIT_MS))
            HandleEvent(event);
        // Runs after a wait that timed out as well, so the game's jobs do not depend on an event
        // arriving.
        m_ToWindow.Deliver();
    }
}

void DesktopHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // This only asks. The game's thread leaves its loop after the frame and clears
            // `m_IsRunning`; until then events are still handled.
            return m_ToGame.Post([] { Service<Application>().Quit(); });
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return HandleMouse(event);
        case SDL_MOUSEWHEEL:
            return m_ToGame.Post(
                [notches = Vec2{event.wheel.preciseX, event.wheel.preciseY}] { Service<Input>().PushWheel(notches); });
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(event);
    }
}

void DesktopHost::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return PostScreenSize();
        case SDL_WINDOWEVENT_LEAVE:
            return m_ToGame.Post([] { Service<Input>().PushMouseMove(std::nullopt); });
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return m_ToGame.Post([] { Service<Application>().setFocus(true); });
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return m_ToGame.Post([] { Service<Application>().setFocus(false); });
    }
}

void DesktopHost::HandleKey(const SDL_Event& event) {
    // A scancode names a place on the keyboard, so the player's layout does not change which key
    // is found.
    const std::optional<Key> key = FindKey(SDL_GetScancodeName(event.key.keysym.scancode));
    // The system repeats a held key, which would otherwise count as new presses.
    if (!key || event.key.repeat)
        return;
    // The stamp is taken here, as the event arrives, and not when the job runs, so a slow frame
    // does not delay it. `now` gives microseconds, and input is stamped in milliseconds.
    m_ToGame.Post([key = *key, isDown = event.type == SDL_KEYDOWN, stamp = now() / 1000] {
        Service<Input>().PushKey(key, isDown, stamp);
    });
}

void DesktopHost::HandleMouse(const SDL_Event& event) {
    int width = 0;
    int height = 0;
    // Mouse positions come in window units, which can differ from drawable pixels on a dense
    // display. Dividing by the window's size gives a fraction that `ToPixels` scales correctly: x
    // = 0 in a width of 1280 becomes 0.5 / 1280.
    SDL_GetWindowSize(m_Window.handle(), &width, &height);
    // The middle of the pixel, since a touch on the very edge of the screen belongs to no lane.
    const auto place = [&](int x, int y) { return (Vec2{x, y} + 0.5f) / Vec2{width, height}; };

    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 mouse = place(event.motion.x, event.motion.y);
        m_ToGame.Post([mouse] { Service<Input>().PushMouseMove(ToPixels(mouse)); });
        // The pointer's place is passed on either way, but it drags a touch only while the left
        // button is down.
        if (event.motion.state & SDL_BUTTON_LMASK)
            PostTouch(Kind::Move, MOUSE_FINGER, mouse);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up;
        PostTouch(kind, MOUSE_FINGER, place(event.button.x, event.button.y));
    }
}

void DesktopHost::HandleFinger(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // A touch pad moves the mouse instead.
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
    // The mask keeps 24 bits, so the sum fits an int and stays above the mouse's id: 0 becomes 1,
    // and 0xffffff becomes 16,777,216.
    const int fingerId = MOUSE_FINGER + 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
    PostTouch(kind, fingerId, {event.tfinger.x, event.tfinger.y});
}

void DesktopHost::PostTouch(Kind kind, int fingerId, Vec2 place) {
    // `ToPixels` runs inside the job, after any resize posted earlier, so the place is scaled by
    // the size the game then knows.
    m_ToGame.Post([=, stamp = now() / 1000] { Service<Input>().PushTouch({kind, fingerId, ToPixels(place), stamp}); });
}

void DesktopHost::PostScreenSize() {
    int width = 0;
    int height = 0;
    // Drawable pixels, not window units, since the renderer draws at this size.
    SDL_GL_GetDrawableSize(m_Window.handle(), &width, &height);
    m_ToGame.Post([=] { Service<Screen>().Resize(width, height); });
}

} // namespace Engine
