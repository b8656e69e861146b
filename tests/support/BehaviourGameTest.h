#pragma once

#include "behaviour/Event.h"
#include "support/GameTest.h"

namespace GameLogic {

/// The running game with a scene of the test's own, for actions that need the game's services and assets.
class BehaviourGameTest : public GameTest {
protected:
    /// Replaces the scene by a canvas with a copy of one object, "Subject". That has a `VariableBehaviour` holding 0,
    /// these components and children, and a trigger with these actions. Each is written as the inside of a JSON array.
    void Stage(std::string_view actions, std::string_view components = "", std::string_view children = "");

    static Handle<GameObject> Named(std::string_view name);
    template <class T>
    static T& The(std::string_view name = "Subject") {
        return *Named(name)->GetComponent<T>();
    }

    static Events::Event& Trigger() { return The<Events::Event>(); }
    static void Fire() { Trigger().Execute(); }
    /// Sets the subject's variable first.
    static void FireWith(int value);
};

} // namespace GameLogic
