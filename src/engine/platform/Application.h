#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"

namespace Engine {

class Host;

/// A question in a dialog over the whole screen. The game runs on behind it.
struct Alert {
    static constexpr int NO_BUTTON = -1;

    struct Button {
        std::string label;
        std::function<void()> action; ///< May be empty: every button closes the dialog.
    };

    std::string title;
    std::string message;
    std::vector<Button> buttons;
};

/// The running program, as the game sees it. Use `Service<Application>()`.
class Application {
public:
    /// Raised with false when the player turns to another window, and with true on return.
    Signal<bool> onFocusChanged;
    /// Raised once as the game shuts down, while every object is still whole.
    Signal<> onQuit;
    /// `AlertDialog` listens, and puts the alert on the screen.
    Signal<const Alert&> onAlertShown;
    Signal<> onAlertClosed;

    bool hasFocus() const { return m_HasFocus; }

    int targetFrameRate() const { return m_TargetFrameRate; }
    void setTargetFrameRate(int framesPerSecond);

    /// Whether the screen is kept from going to sleep.
    bool isScreenKeptOn() const { return m_IsScreenKeptOn; }
    void setScreenKeptOn(bool isKeptOn) { m_IsScreenKeptOn = isKeptOn; }

    /// The date and time on the player's wall clock.
    DateTime localTime() const;

    /// Shows an http, https or mailto address in the player's browser. Anything else is refused with a logged error.
    void OpenAddress(const std::string& address);

    /// Does nothing while another alert is open.
    void ShowAlert(const Alert& alert);
    /// The alert that waits for an answer, if any.
    const Alert* openAlert() const { return m_Alert ? &*m_Alert : nullptr; }
    /// Closes the open alert and runs the action of a button; `Alert::NO_BUTTON` only closes it.
    void AnswerAlert(int button);

    /// Ends the game after this frame.
    void Quit() { m_IsQuitting = true; }
    bool isQuitting() const { return m_IsQuitting; }

    // For the host.

    void setHost(Host* host) { m_Host = host; }
    void setFocus(bool hasFocus);
    /// Goes on as if `Quit` had not been called.
    void CancelQuit() { m_IsQuitting = false; }

private:
    Host& host() const;

    Host* m_Host = nullptr;
    std::optional<Alert> m_Alert;
    int m_TargetFrameRate = 60;
    bool m_HasFocus = true;
    bool m_IsScreenKeptOn = false;
    bool m_IsQuitting = false;
};

} // namespace Engine
