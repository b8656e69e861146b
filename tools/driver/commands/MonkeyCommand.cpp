// A careless player: touches, drags and presses at random, and notices when the game stops answering.

#include <nlohmann/json.hpp>
#include <set>

#include "driver/Driver.h"
#include "driver/commands/Commands.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/events/EventSystem.h"

namespace Drive {
namespace {

/// Apart from the fingers of scripts and of `click`.
constexpr int FIRST_FINGER = 2'000'000;
constexpr int MOST_FINGERS = 4;

constexpr Milliseconds LONGEST_LOCK = 30'000;
// Well below LONGEST_STANDSTILL, since nothing is aimed at while sitting through a battle and the
// standstill count runs on.
constexpr Milliseconds LONGEST_SONG = 120'000;
/// With no more than one control in reach.
constexpr Milliseconds LONGEST_STANDSTILL = 300'000;

constexpr Key LANE_KEYS[] = {Key::D, Key::F, Key::J, Key::K};
// Repeats are weights: of the 20 places Return has three and Escape two, so they come up in 15 and
// 10 percent of the draws.
constexpr Key KEYS[] = {Key::Return, Key::Return, Key::Return, Key::Escape, Key::Escape, Key::Left, Key::Right,
                        Key::Up,     Key::Down,   Key::Space,  Key::Tab,    Key::D,      Key::F,    Key::J,
                        Key::K,      Key::Q,      Key::E,      Key::R,      Key::F1,     Key::F5};

/// What answers a finger, if one could get at it.
std::vector<Handle<GameObject>> FindShownControls() {
    using enum PointerEventType;
    std::vector<Handle<GameObject>> controls;
    for (const Handle<UiElement>& element : World::FindComponents<UiElement>()) {
        const Handle<GameObject> object = &element->gameObject();
        // The handler search must end at the object itself, so a mere part of a button does not
        // count beside the button. The last test drops an object that was already found through
        // another of its elements.
        if (element->catchesPointer() && FindPointerHandler(object, {Down, Click, Drag}) == object &&
            ScreenSpace::IsShown(*object) && std::ranges::count(controls, object) == 0)
            controls.push_back(object);
    }
    return controls;
}

// One run of random play. The actions push their input through Send and SetKey, which keep track
// of what is down, and let time pass through RunFrames, which also decides when the game counts as
// stuck.
class Monkey {
public:
    Monkey(Driver& driver, int seed) : m_Driver(driver), m_Host(driver.host()), m_Random(seed) {}

    /// Ends with every finger and key let go, and the touch lock open.
    void Play(int touches) {
        // Only PutDown raises the count, so keys, waits and the wheel are extra. The run may end
        // one touch over when the last action is TapTwoAtOnce.
        while (m_Touches < touches)
            Act();
        LetGo();
        // This cannot wait forever: RunFrames throws once the lock has lasted longer than
        // LONGEST_LOCK.
        while (!EventSystem::current())
            RunFrames(1);
        m_Driver.Write({{"monkey", m_Touches}, {"pressed", m_Pressed}});
    }

private:
    void Act() {
        const struct {
            int weight;
            void (Monkey::*action)();
        } repertoire[] = {
            {440, &Monkey::Tap},      {100, &Monkey::TapTwoAtOnce},
            {100, &Monkey::Drag},     {80, &Monkey::MoveAFinger},
            {170, &Monkey::PressKey}, {20, &Monkey::TurnWheel},
            {60, &Monkey::Hesitate},  {20, &Monkey::LetGo},
            {5, &Monkey::LookAway},   {5, &Monkey::SitThroughBattle},
        };
        // The weights add up to 1000, so a roll of 0 to 999 always finds an action; keep the sum
        // when changing one. A roll of 500 less 440 leaves 60, and less 100 falls below zero,
        // which picks TapTwoAtOnce.
        int roll = m_Random.Range(0, 1000);
        for (const auto& [weight, action] : repertoire) {
            if ((roll -= weight) < 0)
                return (this->*action)();
        }
    }

    void Tap() {
        const int finger = PutDown(Aim());
        // May be no frame at all, in which case the down and the up reach the game together.
        RunFrames(m_Random.Range(0, 3));
        Lift(finger);
        RunFrames(m_Random.Range(1, 4));
    }

    void TapTwoAtOnce() {
        const int first = PutDown(Aim());
        const int second = PutDown(Aim());
        RunFrames(1);
        Lift(first);
        RunFrames(m_Random.Range(0, 3));
        Lift(second);
        RunFrames(1);
    }

    void Drag() {
        const Vec2 from = Aim();
        const Vec2 to = Anywhere();
        const int finger = PutDown(from);
        const int steps = m_Random.Range(2, 8);
        // Two to seven moves, a frame before each. The last has a share of 1 and so lands on `to`,
        // which is where Lift then lets go.
        for (int step = 1; step <= steps; ++step) {
            RunFrames(1);
            Send(TouchEvent::Kind::Move, finger, glm::mix(from, to, static_cast<float>(step) / steps));
        }
        Lift(finger);
        RunFrames(1);
    }

    /// These fingers stay down across whatever comes next.
    void MoveAFinger() {
        // The more fingers are down, the rarer a new one: certain with none, three in four with
        // one, never with four. The branches below therefore always find a finger. Numbers rise
        // with each touch, so rbegin is the newest finger and begin the oldest.
        if (m_Random.Range(0, MOST_FINGERS) >= std::ssize(m_Fingers))
            PutDown(Aim());
        else if (OneIn(3))
            Send(TouchEvent::Kind::Move, m_Fingers.rbegin()->first, Anywhere());
        else
            Lift(m_Fingers.begin()->first);
        RunFrames(1);
    }

    void PressKey() {
        const Key key = KEYS[m_Random.Range(0, std::ssize(KEYS))];
        SetKey(key, true);
        RunFrames(m_Random.Range(0, 3));
        // One key in ten stays down until a later press of the same key releases it or LetGo does.
        if (!OneIn(10))
            SetKey(key, false);
    }

    void TurnWheel() {
        Service<Input>().PushMouseMove(Aim());
        Service<Input>().PushWheel({0, m_Random.Range(-3, 4)});
        RunFrames(1);
    }

    void Hesitate() { RunFrames(m_Random.Range(5, 50)); }

    void LetGo() {
        while (!m_Fingers.empty())
            Lift(m_Fingers.begin()->first);
        // KEYS holds the lane keys too, so this releases whatever SitThroughBattle left down. A
        // key added to LANE_KEYS alone would stay down.
        for (const Key key : KEYS)
            SetKey(key, false);
        Service<Input>().PushMouseMove(std::nullopt);
        RunFrames(4);
    }

    void LookAway() {
        Service<Application>().setFocus(false);
        m_Host.Stall(m_Random.Range(0, 2000));
        RunFrames(m_Random.Range(0, 3));
        Service<Application>().setFocus(true);
    }

    /// Left to chance, every battle would be given up from the pause menu long before it is won or lost.
    void SitThroughBattle() {
        if (!m_Driver.battleClock())
            return;
        LetGo();
        // The tutorial stays in game for as long as one lets it.
        const Milliseconds end = m_Host.now() + LONGEST_SONG;
        // One sitting in three plays nothing: LetGo has released the keys, so SetKey finds nothing
        // to change and the battle runs without input.
        const bool isDrumming = !OneIn(3);
        while (m_Driver.battleClock() && m_Host.now() < end) {
            const Key key = LANE_KEYS[m_Random.Range(0, std::ssize(LANE_KEYS))];
            // Drumming toggles: a lane key that is up goes down, and one that is down comes up.
            SetKey(key, isDrumming && !m_Keys.contains(key));
            RunFrames(m_Random.Range(1, 4));
        }
    }

    /// Mostly at a control, since they are a small part of the screen.
    Vec2 Aim() {
        std::vector<Handle<GameObject>> controls = OneIn(5) ? std::vector<Handle<GameObject>>() : FindShownControls();
        while (!controls.empty()) {
            const auto choice = controls.begin() + m_Random.Range(0, std::ssize(controls));
            // A covered control is struck off and another drawn, until one can be reached or none
            // is left.
            if (!EventSystem::FindCover(**choice)) {
                NoteReached(**choice);
                return ScreenSpace::BoxOf(**choice).center();
            }
            controls.erase(choice);
        }
        return Anywhere();
    }

    Vec2 Anywhere() { return Service<Screen>().size() * Vec2{m_Random.Range(0.0f, 1.0f), m_Random.Range(0.0f, 1.0f)}; }
    bool OneIn(int chances) { return m_Random.Range(0, chances) == 0; }

    int PutDown(Vec2 place) {
        // The count doubles as the finger's number, so none is used twice in a run: the first is
        // 2,000,000, the next 2,000,001.
        const int finger = FIRST_FINGER + m_Touches++;
        Send(TouchEvent::Kind::Down, finger, place);
        return finger;
    }

    void Lift(int finger) {
        // The order matters: Send writes the finger back into the map even for an up, so the
        // erasing has to come last.
        Send(TouchEvent::Kind::Up, finger, m_Fingers.at(finger));
        m_Fingers.erase(finger);
    }

    void Send(TouchEvent::Kind kind, int finger, Vec2 place) {
        m_Fingers[finger] = place;
        Service<Input>().PushTouch({kind, finger, place, m_Host.now()});
    }

    void SetKey(Key key, bool isDown) {
        // Passes on real changes only: insert reports false for a key already down, and erase
        // returns 0 for one already up. This lets LetGo walk through KEYS, repeats included,
        // without pushing stray events.
        if (isDown ? m_Keys.insert(key).second : m_Keys.erase(key) > 0)
            Service<Input>().PushKey(key, isDown, m_Host.now());
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            m_Host.RunFrame();
            // Random presses may well ask the game to quit, which must not end the run.
            Service<Application>().CancelQuit();
            if (EventSystem::current())
                m_LastUnlocked = m_Host.now();
            if (m_Host.now() - m_LastUnlocked > LONGEST_LOCK)
                Fail("touch stays locked");
            // The time counts from the last aim at a control other than the one before. Taps at
            // random places do not reset it.
            if (m_Host.now() - m_LastChange > LONGEST_STANDSTILL)
                Fail("nothing leads away from " + m_LastReached);
        }
    }

    void NoteReached(const GameObject& control) {
        const std::string path = control.path();
        // Stores the new path and compares the old one: aiming at A, A and then B restarts the
        // time at the first A and at B.
        if (std::exchange(m_LastReached, path) != path)
            m_LastChange = m_Host.now();
        m_Pressed.insert(path);
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw CommandError(fmt::format("{}, after {} touches", reason, m_Touches));
    }

    Driver& m_Driver;
    HeadlessHost& m_Host;
    /// Its own, so that the game's luck does not depend on the monkey's.
    Random m_Random;
    int m_Touches = 0;

    /// Those that are down.
    std::map<int, Vec2> m_Fingers;
    std::set<Key> m_Keys;

    /// The paths of the controls that it has aimed at.
    std::set<std::string> m_Pressed;
    std::string m_LastReached;
    // Both starting times read m_Host, which must therefore stay declared above them.
    Milliseconds m_LastChange = m_Host.now();
    Milliseconds m_LastUnlocked = m_Host.now();
};

} // namespace

void AddMonkeyCommand(Driver& driver) {
    driver.Add("monkey", [&](Arguments& arguments) {
        const int touches = arguments.TakeInt();
        // Without a seed it is 1, so a bare `monkey 500` makes the same draws each time.
        Monkey(driver, arguments.empty() ? 1 : arguments.TakeInt()).Play(touches);
    });
}

} // namespace Drive
