#pragma once

#include "progress/PlaySummary.h"

namespace GameLogic {

/// What the tables of tasks and achievements ask of a play. A member of `PlaySummary` serves as either.
using Condition = std::function<bool(const PlaySummary&)>;
using Measure = std::function<int(const PlaySummary&)>;

namespace Conditions {

inline bool Always(const PlaySummary&) {
    return true;
}

template <class Number>
Condition AtLeast(Number PlaySummary::*value, std::type_identity_t<Number> least) {
    return [=](const PlaySummary& play) { return play.*value >= least; };
}

inline Condition Combo(int least) {
    return AtLeast(&PlaySummary::combo, least);
}

inline Condition Fevers(int least) {
    return AtLeast(&PlaySummary::fever, least);
}

/// That grade or a better one.
inline Condition Grade(GradeNumber least) {
    return AtLeast(&PlaySummary::evaluateNum, least);
}

} // namespace Conditions
} // namespace GameLogic
