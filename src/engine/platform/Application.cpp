/*
 * Holds the state that the game and its host share, and passes the game's requests on to whichever
 * host has registered itself.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/platform/Host.h"

namespace Engine {

void Application::setTargetFrameRate(int framesPerSecond) {
    // Never 0, since the desktop host divides by it to space its frames.
    m_TargetFrameRate = std::clamp(framesPerSecond, 1, 1000);
}

DateTime Application::localTime() const {
    return host().localTime();
}

void Application::OpenAddress(const std::string& address) {
    // The system's opener would as readily run a local file, or take the text for an option.
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:"))
        host().OpenAddress(address);
    else
        Log::Error("\"{}\" is not a web or mail address", address);
}

void Application::ShowAlert(const Alert& alert) {
    if (m_Alert)
        return;
    m_Alert = alert;
    onAlertShown.Raise(alert);
}

void Application::AnswerAlert(int button) {
    // Taken out before anything is raised, so that a listener or the button's action can show the
    // next alert. The local copy keeps the action alive meanwhile.
    const std::optional<Alert> alert = std::exchange(m_Alert, std::nullopt);
    if (!alert)
        return;
    onAlertClosed.Raise();
    // `NO_BUTTON` is -1 and fails the range check, so it runs nothing.
    if (button >= 0 && button < std::ssize(alert->buttons) && alert->buttons[button].action)
        Guarded(alert->title, alert->buttons[button].action);
}

void Application::setFocus(bool hasFocus) {
    if (std::exchange(m_HasFocus, hasFocus) != hasFocus)
        onFocusChanged.RaiseGuarded("Change of focus", hasFocus);
}

Host& Application::host() const {
    if (!m_Host)
        throw NullReferenceError("The application has no host");
    return *m_Host;
}

} // namespace Engine
