/*
 * Turns the words of a script line into key and touch events, stamped with the host's present
 * time. `press` runs a frame after each event it pushes, while `key` and `touch` run none, so
 * several of them can share one moment. The `touch` handler owns the map of fingers that are down
 * and keeps it from one line to the next.
 */
#include "driver/Driver.h"
#include "driver/commands/Commands.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"

namespace Drive {
namespace {

/// Where each finger that is down lies.
using Fingers = std::map<int, Vec2>;

Key KeyNamed(const std::string& name) {
    const std::optional<Key> key = FindKey(name);
    if (!key)
        throw CommandError("there is no such key");
    return *key;
}

/// Returns when the game has seen the key go up.
void TapKey(HeadlessHost& host, Key key) {
    for (const bool isDown : {true, false}) {
        Service<Input>().PushKey(key, isDown, host.now());
        host.RunFrame();
    }
}

// A key's name may hold spaces, so words join it until "down" or "up" turns up: `key Left Shift
// down` looks up "Left Shift".
void PressKey(Arguments& arguments, Milliseconds stamp) {
    std::string name = arguments.TakeWord();
    std::string word = arguments.TakeWord();
    while (word != "down" && word != "up") {
        name += ' ' + word;
        word = arguments.TakeWord();
    }
    Service<Input>().PushKey(KeyNamed(name), word == "down", stamp);
}

void MoveFinger(Arguments& arguments, Fingers& fingers, Milliseconds stamp) {
    TouchEvent event{.fingerId = arguments.TakeInt(), .stamp = stamp};
    if (event.fingerId < 0)
        throw CommandError("fingers count from 0");
    if (arguments.TakeIf("move"))
        event.kind = TouchEvent::Kind::Move;
    else if (arguments.TakeIf("up"))
        event.kind = TouchEvent::Kind::Up;
    else if (!arguments.TakeIf("down"))
        throw CommandError("say down, move or up");

    // A down needs a finger that is up; a move or an up needs one that is down.
    const bool isDown = fingers.contains(event.fingerId);
    if (isDown == (event.kind == TouchEvent::Kind::Down))
        throw CommandError(isDown ? "that finger is down already" : "that finger is not down");

    if (event.kind == TouchEvent::Kind::Up) {
        // An up takes no coordinates: the finger leaves from its last place, and dropping it from
        // the map frees its number.
        event.position = fingers.extract(event.fingerId).mapped();
    } else {
        event.position.x = arguments.TakeFloat();
        event.position.y = arguments.TakeFloat();
        fingers[event.fingerId] = event.position;
    }
    Service<Input>().PushTouch(event);
}

} // namespace

void AddInputCommands(Driver& driver) {
    HeadlessHost& host = driver.host();
    driver.Add("press", [&](Arguments& arguments) { TapKey(host, KeyNamed(arguments.TakeWord())); });
    driver.Add("key", [&](Arguments& arguments) { PressKey(arguments, host.now()); });
    driver.Add("touch", [&host, fingers = Fingers()](Arguments& arguments) mutable {
        MoveFinger(arguments, fingers, host.now());
    });
}

} // namespace Drive
