/*
 * Passes enter, pause and resume on to the events through one helper that skips empty handles, and
 * adds up their durations.
 */
#include "foundation/Nice.h"

#include "foundation/utils/LinqUtils.h"

namespace QuilloTools {

void Nice::Init() {
    gameObject().KeepAcrossScenes();
}

float Nice::duration() const {
    // An empty handle counts as 0, so durations of 2, none and 3 give 5.
    return LinqUtils::Sum(events, [](const Handle<IPlayable>& event) { return event ? event->duration() : 0; });
}

void Nice::Enter() {
    ForEachEvent(&IPlayable::Enter);
}

void Nice::Pause() {
    ForEachEvent(&IPlayable::Pause);
}

void Nice::Resume() {
    ForEachEvent(&IPlayable::Resume);
}

void Nice::ForEachEvent(void (IPlayable::*operation)()) {
    LinqUtils::For(events, [operation](const Handle<IPlayable>& event) {
        if (event)
            (*event.*operation)();
    });
}

} // namespace QuilloTools
