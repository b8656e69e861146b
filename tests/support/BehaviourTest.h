#pragma once

#include "behaviour/Event.h"
#include "support/PointerTest.h"

namespace QuilloTools {

/// Runs action trees whose leaves note when they run: {"Probe": "X"}, optionally with "lasts" seconds or "fails".
class BehaviourTest : public PointerTest {
protected:
    struct Run {
        std::string name;
        double time;
    };

    BehaviourTest();

    /// An object called "Subject" on the canvas with these components, written as the inside of a JSON array.
    Handle<GameObject> ShowWith(std::string_view components);

    /// The names of the probes that have run since they were last taken, joined.
    static std::string TakeNames();
    /// The same runs with their times, in seconds after `start`.
    static std::vector<Run> TakeRuns(double start);

private:
    class Probe;
};

} // namespace QuilloTools
