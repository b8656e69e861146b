#pragma once

#include "foundation/Framework.h"

namespace QuilloTools {

/// A node of an action tree, or the trigger at its root.
class IPlayable {
public:
    virtual ~IPlayable() = default;

    /// Seconds that the node keeps running after Execute; 0 for one that acts at once.
    virtual float duration() const = 0;

    /// Prepares, once: subscribes, preloads, shows the initial state.
    virtual void Enter() = 0;
    /// Does the node's work, and may start timed work.
    virtual void Execute() = 0;
    /// Unsubscribes and stops timed work.
    virtual void Exit() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace QuilloTools
