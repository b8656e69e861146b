/*
 * Collects touches, keys and wheel motion as they arrive and releases them to the game at the
 * start of a frame or fixed step. Touches go into two queues, advanced separately, so that frames
 * and steps each see every event; keys wait in one queue that only frames drain. Named buttons and
 * axes are looked up on top of the key state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Service.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

// A button with a single key lists it twice, so the lookup can test both without a special case.
constexpr struct {
    std::string_view name;
    Key key;
    Key otherKey;
} BUTTONS[] = {
    {"Cancel", Key::Escape, Key::Escape},
    {"Submit", Key::Return, Key::KeypadEnter},
    {"Left", Key::Left, Key::A},
    {"Right", Key::Right, Key::D},
    {"Up", Key::Up, Key::W},
    {"Down", Key::Down, Key::S},
};

constexpr struct {
    std::string_view name;
    std::string_view negative;
    std::string_view positive;
} AXES[] = {{"Horizontal", "Left", "Right"}, {"Vertical", "Down", "Up"}};

} // namespace

const std::vector<Touch>& Input::touches() const {
    return (m_IsInFixedStep ? m_StepTouches : m_FrameTouches).touches();
}

bool Input::IsButtonHeld(std::string_view name) const {
    return AnyKeyOf(name, &Input::IsHeld);
}

bool Input::WasButtonPressed(std::string_view name) const {
    return AnyKeyOf(name, &Input::WasPressed);
}

bool Input::WasButtonReleased(std::string_view name) const {
    return AnyKeyOf(name, &Input::WasReleased);
}

bool Input::AnyKeyOf(std::string_view button, bool (Input::*test)(Key) const) const {
    // Buttons come before key names, so "Left" also answers to A, while "A" means that key alone.
    for (const auto& [name, key, otherKey] : BUTTONS) {
        if (name == button)
            return (this->*test)(key) || (this->*test)(otherKey);
    }
    if (const std::optional<Key> key = FindKey(button))
        return (this->*test)(*key);
    throw MissingKeyError(fmt::format("There is no input button \"{}\"", button));
}

float Input::GetAxisRaw(std::string_view name) const {
    for (const auto& axis : AXES) {
        // Opposite directions held together cancel out: 1 - 1 = 0.
        if (axis.name == name)
            return static_cast<float>(IsButtonHeld(axis.positive) - IsButtonHeld(axis.negative));
    }
    throw MissingKeyError(fmt::format("There is no input axis \"{}\"", name));
}

void Input::PushTouch(TouchEvent event) {
    // Keeps stamps from running backwards: after 120, an event stamped 115 is queued as 120.
    m_LastStamp = std::max(m_LastStamp, event.stamp);
    event.stamp = m_LastStamp;
    m_FrameTouches.Push(event);
    m_StepTouches.Push(event);
}

void Input::PushKey(Key key, bool isDown, Milliseconds stamp) {
    m_WaitingKeys.push_back({key, isDown});
    const int index = static_cast<int>(key);
    if (const std::optional<Vec2>& place = m_KeyPlaces[index]) {
        const auto kind = isDown ? TouchEvent::Kind::Down : TouchEvent::Kind::Up;
        // Each key has its own negative number, A being -1 and B -2, so several bound keys can be
        // down as separate touches.
        PushTouch({kind, -1 - index, *place * Service<Screen>().size(), stamp});
    }
}

void Input::BeginFrame(Milliseconds moment) {
    m_FrameTouches.Advance(moment);
    // Wheel motion gathered since the last frame shows for one frame and then starts again from
    // zero.
    m_ScrollDelta = std::exchange(m_WaitingScroll, Vec2(0));

    // A key changes once a frame, so that a tap shorter than a frame still shows as pressed and then released.
    m_Changed.reset();
    for (; !m_WaitingKeys.empty(); m_WaitingKeys.pop_front()) {
        const auto [key, isDown] = m_WaitingKeys.front();
        const int index = static_cast<int>(key);
        // Stops without removing the event, so it and all later ones wait for the next frame in
        // their order. A quick down and up thus take two frames.
        if (m_Changed[index])
            break;
        // A repeated event that leaves the key as it was is consumed without counting as a change.
        m_Changed[index] = m_Held[index] != isDown;
        m_Held[index] = isDown;
    }
}

bool Input::BeginFixedStep(Milliseconds moment) {
    // Until EndFixedStep clears this, touches() answers from the step's queue.
    m_IsInFixedStep = true;
    return m_StepTouches.Advance(moment);
}

} // namespace Engine
