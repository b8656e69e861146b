#pragma once

#include "behaviour/Group.h"

namespace QuilloTools::Actions {

/// Runs each child when the one before has had its duration, on the fixed step. A child's duration is read after it
/// has run. Every step costs at least one fixed step, which the waits that follow make up for.
class Sequence : public Group {
public:
    /// The sum of all its children.
    float duration() const override;
    void Execute() override;
    void Resume() override;

protected:
    /// Schedules the child at `index`, after the duration of the one that has just run.
    void Step(std::size_t index, const Ref<IPlayable>& previous);

    /// Arranges what follows once `child`, the one before `next`, has run.
    virtual void Continue(std::size_t next, Ref<IPlayable> child);

private:
    float TakeInterval(const IPlayable& previous);

    /// The fixed time at which the running interval began; not above 0 when it is not measured.
    double m_Time = -1;
    /// What that interval asked for. Below 0 when the chain is behind.
    float m_Interval = 0;
};

/// A sequence that starts over after its last child, until it is exited or its tree is gone.
class Loop : public Sequence {
public:
    float duration() const override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void Continue(std::size_t next, Ref<IPlayable> child) override;

    /// A schedule that outlives the trigger must not start the loop again.
    bool m_HasExited = false;
};

} // namespace QuilloTools::Actions
